#include "ui/common/Durations.h"

#include "engine/base/Format.h"
#include "shell/translation/ManagerTranslate.h"

#include <algorithm>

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

std::string FormatFittingClock(TimeSpan span)
{
    return span.TotalHours() >= 1 ? FormatClock(span) : FormatShortClock(span);
}

std::string FormatDuration(int minutes)
{
    const InLargestUnit length(minutes);
    return Translate(length.ByUnit("Normal15", "Normal14", "Normal13"), length.Amount());
}

std::string FormatTicketTime(int minutes)
{
    const InLargestUnit length(minutes);
    return Format("{0}{1}", length.Amount(), length.ByUnit("d", "h", "m"));
}
