#pragma once

#include "engine/base/DateTime.h"

#include <optional>
#include <string>

/// A length of time in days, hours or minutes: the largest unit of which it has a whole one.
class InLargestUnit {
public:
    explicit InLargestUnit(int minutes) : m_span(TimeSpan::FromMinutes(minutes)) {}

    double Amount() const { return ByUnit(m_span.TotalDays(), m_span.TotalHours(), m_span.TotalMinutes()); }
    /// Picks what goes with the unit, such as a text's key.
    template <class T>
    T ByUnit(T days, T hours, T minutes) const
    {
        if (m_span.TotalDays() >= 1)
            return days;
        return m_span.TotalHours() >= 1 ? hours : minutes;
    }

private:
    TimeSpan m_span;
};

/// "01:02:03", or "2d 01:02:03" from one day on. A negative span reads as zero.
std::string FormatClock(TimeSpan span);
/// "02:03": minutes and seconds, for spans under an hour.
std::string FormatShortClock(TimeSpan span);
/// The short clock under an hour, and the long one from then on.
std::string FormatFittingClock(TimeSpan span);
/// How long an item lasts, translated, in its largest unit: "30 min", "1.5 hr", "2 d".
std::string FormatDuration(int minutes);
/// The same as it is printed on a ticket, in every language: "30m", "1.5h", "2d".
std::string FormatTicketTime(int minutes);

/// "00:23" for a countdown of seconds that is told every frame. Writing the text costs more than the rest of such a
/// frame, and what it shows changes once a second, so it is written again only where the second may have changed.
class SecondsLeftText {
public:
    /// The same as Format("{0:00}:{1:00}", 0, secondsLeft).
    const std::string& Of(float secondsLeft);

private:
    std::string m_text;
    /// The whole seconds shown, when they were written clear of a rounding.
    std::optional<double> m_whole;
};
