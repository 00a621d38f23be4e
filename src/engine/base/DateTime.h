#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns. Hours() and its like are components; TotalHours() is the whole span.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : m_ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond)
    {
    }

    /// These round to the millisecond, and stop at the longest span that two dates can have.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }
    /// The total seconds, truncated and held within an int: the span since the zero date would overflow one.
    int WholeSeconds() const;

    /// "[-][d.]hh:mm:ss"
    std::string ToString() const;
    /// A pattern of d, hh, mm and ss, such as "hh\\:mm\\:ss" or "mm:ss". It shows components, and never the sign.
    std::string ToString(std::string_view pattern) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    int64_t m_ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local, LocalAmbiguous };

/// A calendar date and time in ticks of 100 ns since the start of year 1. The default, the zero date, means "none".
/// Comparing and subtracting ignore the kind, and arithmetic stops at the ends of the calendar.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_kind(kind)
    {
    }
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's local date and time as the game trusts it: never earlier than a time that it has given before, or
    /// that TrustNoEarlierThan was given. While the device's clock is behind that time, this runs on from it at the
    /// pace of real time, so that a clock set back neither pays a stretch of time twice nor stops what is timed.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// The device's clock as it stands, for what only shows or records it.
    static DateTime DeviceNow();
    /// A time that an earlier run has seen, such as the one in the save: Now() gives none earlier from then on.
    static void TrustNoEarlierThan(DateTime seen);
    /// Forgets the times that Now() has given, as a process that starts anew does.
    static void ForgetSeenTimes();
    /// Replaces the device's clock, and returns the previous source. An empty source is the real clock. The times seen
    /// on the previous source are forgotten.
    static std::function<DateTime()> SetSource(std::function<DateTime()> source);

    /// Takes "2026-03-01", optionally followed by "T" or a blank and "09:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    /// The stored form: the ticks, with the kind in the top two bits.
    static DateTime FromBits(uint64_t bits);
    uint64_t ToBits() const;

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    constexpr bool IsZero() const { return m_ticks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 is the first of January.
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2026-03-01T09:00:00"
    std::string ToString() const;
    /// A pattern of yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern) const;

    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.Ticks(), m_kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};
