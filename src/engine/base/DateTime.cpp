/*
 * Turns ticks into calendar fields and back through the day count of std::chrono, and writes dates
 * and spans through one pattern filler. Now() takes the device time from clockSource, or from the
 * system when that is empty, and holds it against latestSeen so that its results do not run
 * backwards. Both are shared by the whole process, so replacing the source also has to clear what
 * was seen.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

using Tick = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr std::chrono::sys_days FirstDay{std::chrono::year(1) / 1 / 1};
// MaxTicks is below 2^62, so the ticks never reach the two bits that hold the kind.
constexpr int KindShift = 62;

std::function<DateTime()> clockSource;

/// The latest time that Now() gave, and the real time at which it did.
struct SeenTime {
    DateTime time;
    double realSeconds = 0;
};
std::optional<SeenTime> latestSeen;

std::chrono::sys_days DayOf(const DateTime& time)
{
    // The division drops the time of day. It rounds down because a DateTime's ticks are never
    // negative.
    return FirstDay + std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

int64_t TicksAtMidnight(int year, int month, int day)
{
    // A day past the end of the month rolls over, so 30 February 2026 becomes 2 March. Parse
    // relies on this to notice such dates.
    return (std::chrono::sys_days(std::chrono::year(year) / month / day) - FirstDay).count() * TimeSpan::TicksPerDay;
}

DateTime ReadDeviceClock()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // FirstDay lies before the 1970 epoch and so counts as negative; subtracting it adds the days
    // in between.
    const Tick sinceFirstDay = std::chrono::duration_cast<Tick>(now.time_since_epoch()) - FirstDay.time_since_epoch();
    // The offset is in seconds east of UTC: two hours ahead adds 7200 s.
    return DateTime(sinceFirstDay.count() + local.tm_gmtoff * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

/// Replaces each run of a field's letter by its value, padded to the run's length. A backslash quotes what follows.
std::string FillPattern(std::string_view pattern, const std::map<char, int>& fields)
{
    std::string text;
    while (!pattern.empty()) {
        if (const auto field = fields.find(pattern.front()); field != fields.end()) {
            // The run may reach the end of the pattern, where the search gives npos. The width is
            // a minimum: 3 under "MM" gives "03", but 12 under "d" stays "12".
            const size_t width = std::min(pattern.find_first_not_of(field->first), pattern.size());
            // The components of a negative span are themselves negative, and the sign is left to
            // the caller.
            text += fmt::format("{:0{}}", std::abs(field->second), width);
            pattern.remove_prefix(width);
            continue;
        }
        if (pattern.front() == '\\' && pattern.size() > 1)
            pattern.remove_prefix(1);
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    if (std::isnan(milliseconds))
        return {};
    // Clamping comes before rounding because llround has no defined result for infinity or a value
    // beyond its range. NaN would pass through the clamp, hence the test above.
    constexpr double Longest = DateTime::MaxTicks / TicksPerMillisecond;
    return TimeSpan(std::llround(std::clamp(milliseconds, -Longest, Longest)) * TicksPerMillisecond);
}

int TimeSpan::WholeSeconds() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(m_ticks / TicksPerSecond, Limits::min(), Limits::max()));
}

std::string TimeSpan::ToString() const
{
    // Minus 90 seconds reads "-00:01:30".
    return (m_ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    return FillPattern(pattern, {{'d', Days()}, {'h', Hours()}, {'m', Minutes()}, {'s', Seconds()}});
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksAtMidnight(year, month, day) + TimeSpan(hour, minute, second).Ticks(), kind)
{
}

DateTime DateTime::Now()
{
    const DateTime device = DeviceNow();
    const double realSeconds = Time::RealTime();
    if (latestSeen && device < latestSeen->time) {
        // If 10:00:00 was given at real second 100 and the clock is then set back to 09:00:00, a
        // call at real second 130 gives 10:00:30. The result becomes the new starting point, until
        // the device's clock has caught up.
        const double since = std::max(realSeconds - latestSeen->realSeconds, 0.0);
        latestSeen = {DateTime((latestSeen->time + TimeSpan::FromSeconds(since)).Ticks(), device.Kind()), realSeconds};
        return latestSeen->time;
    }
    latestSeen = {device, realSeconds};
    return device;
}

DateTime DateTime::DeviceNow()
{
    return clockSource ? clockSource() : ReadDeviceClock();
}

void DateTime::TrustNoEarlierThan(DateTime seen)
{
    // Now() runs first, so the given time is compared with the latest one already seen and can
    // only move it forward. The kind comes from the clock, whatever kind was passed in.
    if (const DateTime now = Now(); seen > now)
        latestSeen = {DateTime(seen.Ticks(), now.Kind()), Time::RealTime()};
}

void DateTime::ForgetSeenTimes()
{
    latestSeen.reset();
}

std::function<DateTime()> DateTime::SetSource(std::function<DateTime()> source)
{
    ForgetSeenTimes();
    // The caller gets the old source back and can restore it later.
    return std::exchange(clockSource, std::move(source));
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    std::string written(text);
    // Brings each accepted form to the one that ToString writes, which the comparison at the end
    // needs.
    std::ranges::replace(written, ' ', 'T');
    if (written.find('T') == std::string::npos)
        written += "T00:00:00";

    std::tm parts{};
    if (!strptime(written.c_str(), "%Y-%m-%dT%H:%M:%S", &parts))
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0.
    const DateTime time(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                        parts.tm_sec, DateTimeKind::Local);
    // Writing it back catches both trailing text and days that the month does not have.
    return time.ToString() == written ? std::optional(time) : std::nullopt;
}

DateTime DateTime::FromBits(uint64_t bits)
{
    constexpr uint64_t TickMask = (uint64_t{1} << KindShift) - 1;
    // Ticks beyond the calendar's end are clamped by the constructor.
    return DateTime(static_cast<int64_t>(bits & TickMask), static_cast<DateTimeKind>(bits >> KindShift));
}

uint64_t DateTime::ToBits() const
{
    return static_cast<uint64_t>(m_ticks) | static_cast<uint64_t>(m_kind) << KindShift;
}

int DateTime::Year() const
{
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const
{
    // A chrono month converts only to unsigned, so it takes two casts.
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const
{
    // 1 February is 31 days after 1 January, and so day 32. A time of day is cut off by Days().
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

std::string DateTime::ToString() const
{
    return ToString("yyyy-MM-ddTHH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const
{
    // Case matters: M is the month and m the minute. T is no field letter, so it is copied without
    // a backslash.
    return FillPattern(pattern,
                       {{'y', Year()}, {'M', Month()}, {'d', Day()}, {'H', Hour()}, {'m', Minute()}, {'s', Second()}});
}
