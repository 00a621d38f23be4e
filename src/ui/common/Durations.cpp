#include "ui/common/Durations.h"

#include "engine/base/Format.h"
#include "shell/translation/ManagerTranslate.h"

#include <algorithm>

namespace {

struct InLargestUnit {
    double amount;
    const char* key;
    const char* letter;
};

InLargestUnit ToLargestUnit(int minutes)
{
    const TimeSpan span = TimeSpan::FromMinutes(minutes);
    if (span.TotalDays() >= 1)
        return {span.TotalDays(), "Normal15", "d"};
    if (span.TotalHours() >= 1)
        return {span.TotalHours(), "Normal14", "h"};
    return {span.TotalMinutes(), "Normal13", "m"};
}

} // namespace

std::string FormatClock(TimeSpan span)
{
    span = std::max(span, TimeSpan());
    const std::string clock = span.ToString("hh\\:mm\\:ss");
    return span.Days() >= 1 ? Format("{0}d {1}", span.Days(), clock) : clock;
}

std::string FormatShortClock(TimeSpan span)
{
    return std::max(span, TimeSpan()).ToString("mm\\:ss");
}

std::string FormatDuration(int minutes)
{
    const InLargestUnit length = ToLargestUnit(minutes);
    return Translate(length.key, length.amount);
}

std::string FormatTicketTime(int minutes)
{
    const InLargestUnit length = ToLargestUnit(minutes);
    return Format("{0}{1}", length.amount, length.letter);
}
