#include "ui/common/Durations.h"

#include "engine/base/Format.h"
#include "shell/translation/ManagerTranslate.h"

#include <algorithm>
#include <cmath>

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

const std::string& SecondsLeftText::Of(float secondsLeft)
{
    // The format rounds half up what seven significant digits leave, which moves a time under 10,000 s by less than
    // 0.001: clear of that around a half, the text is that of the nearest whole second.
    constexpr double Margin = 1e-3;
    constexpr float Largest = 1e4f;
    const double left = secondsLeft;
    const double whole = std::floor(left + 0.5);
    const bool isClear = left >= 0 && secondsLeft < Largest && std::abs(left - std::floor(left) - 0.5) >= Margin;
    if (!isClear || m_whole != whole) {
        m_text = Format("{0:00}:{1:00}", 0, secondsLeft);
        m_whole = isClear ? std::optional(whole) : std::nullopt;
    }
    return m_text;
}
