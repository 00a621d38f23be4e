/*
 * Checks the small helpers that other code builds on against fixed results: enum names, text
 * formatting, dates, random draws and stepping through UTF-8. The tests share no objects, but the
 * clock and the random generator are reached through static calls. Where a call should report an
 * error, a LogCapture is made before it and its errors are counted afterwards.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

using testing::ElementsAre;

namespace {

// The values run 0, 1, -2, -1, 0: Sleepy counts on from None, and Usual repeats the value of Calm.
NAMED_ENUM(Mood, Calm = 0, Happy, None = -2, Sleepy, Usual = Calm, );

struct Gate {
    NAMED_MEMBER_ENUM(State, Shut, Open = 0x10);
    std::string ToString() const { return "gate"; }
};

} // namespace

TEST(NamedEnum, NamesFollowTheDeclaration)
{
    EXPECT_THAT(EnumValues<Mood>(), ElementsAre(Mood::Calm, Mood::Happy, Mood::None, Mood::Sleepy, Mood::Usual));
    EXPECT_EQ(EnumName(Mood::Sleepy), "Sleepy");
    // No member has the value 7, so its number stands in for the name.
    EXPECT_EQ(EnumName(static_cast<Mood>(7)), "7");
    // Parsing takes a number as well as a name, but a name must match in case.
    EXPECT_EQ(ParseEnum<Mood>("-2"), Mood::None);
    EXPECT_EQ(ParseEnum<Mood>("happy"), std::nullopt);
    EXPECT_EQ(ParseEnum<Gate::State>("Open"), Gate::State::Open);
    EXPECT_EQ(fmt::format("{} {}", EnumTypeName<Gate::State>(), Gate::State::Open), "State Open");
}

TEST(Format, WritesEachStyle)
{
    // Halves round away from zero: 2.5 gives 3, and 2.675f gives 2.68 although the float lies just
    // below 2.675. A result that rounds to zero loses its minus sign, and so does a negative
    // TimeSpan under a custom pattern. A '#' digit is dropped where it would be a trailing zero,
    // so 3.999 gives 4.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}-{0} {{{2}}}", "a", Mood::Happy, Gate{}), "Happy-a {gate}"},
        {Format("{0:00} {1:D2} {2:D3} {3:00}", 5, 123, -4, 0), "05 123 -004 00"},
        {Format("{0} {1} {2} {3}", 1.5f, 2.0f, 0.07f * 100, 1e10f), "1.5 2 7 10000000000"},
        {Format("{0:0} {1:0} {2:0} {3:00}", 2.5f, 99.5, -0.2f, 7.6), "3 100 0 08"},
        {Format("{0:0.00} {1:0.##} {2:0.##} {3:0.##}", 2.675f, 1.5f, 3.999f, 4), "2.68 1.5 4 4"},
        {Format("{0:.0} {1:N0} {2:F1}", 0.25f, 1234567, 3), ".3 1,234,567 3.0"},
        {Format("{0:hh\\:mm\\:ss} {1:mm\\:ss}", TimeSpan(1, 2, 3, 4), -TimeSpan(0, 5, 6)), "02:03:04 05:06"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, ReportsAMissingValue)
{
    LogCapture log;
    // The placeholder without a value and the unclosed brace stay as written, and the whole call
    // reports one error.
    EXPECT_EQ(Format("{0} of {1} {", 3), "3 of {1} {");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(DateTime, KnowsTheCalendar)
{
    // A tick is 100 nanoseconds, counted from the start of year 1: 719,162 days of 864,000,000,000
    // ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    const DateTime leapDay = DateTime::Parse("2028-02-28T23:59:30").value().AddSeconds(45);
    EXPECT_EQ(leapDay.ToString(), "2028-02-29T00:00:15");
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    // Days of the week count from Sunday as 0, so 2 is a Tuesday.
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    EXPECT_EQ(DateTime::FromBits(leapDay.ToBits()).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBits(leapDay.ToBits()), leapDay);
    EXPECT_EQ(DateTime::Parse("2027-02-29"), std::nullopt);
}

TEST(DateTime, TheZeroDateOverflowsNothing)
{
    const TimeSpan sinceNone = DateTime::Now() - DateTime();
    // Over 737,300 days are more than 63 billion seconds, which no int holds, so the whole seconds
    // stop at the largest int.
    EXPECT_GT(sinceNone.Days(), 2020 * 365);
    EXPECT_EQ(sinceNone.WholeSeconds(), std::numeric_limits<int>::max());
    // Sums that leave the calendar stop at its ends, the zero date below and the year 9999 above.
    EXPECT_TRUE(DateTime().AddDays(-1).IsZero());
    EXPECT_EQ(DateTime::Now().AddDays(1e30).Year(), 9999);
}

TEST(Random, WholeDrawsExcludeTheUpperEndAndSurviveAnEmptyRange)
{
    Random::Seed(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(Random::Range(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    // With nothing between the bounds, the lower one comes back.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Utf8, StepsByCharacter)
{
    EXPECT_EQ(Utf8::Length("aя양🐑"), 4u);
    // These characters take 1, 2, 3 and 4 bytes, so a prefix of three characters is six bytes
    // long.
    EXPECT_EQ(Utf8::Prefix("aя양🐑", 3), "aя양");
    // A three-byte sequence cut short gives one replacement character for each of its two bytes.
    EXPECT_EQ(Utf8::Decode("a\xE2\x82"), U"a\uFFFD\uFFFD");
    // Two bytes that spell code point 0, which must be written in one, are not valid.
    EXPECT_FALSE(Utf8::IsValid("\xC0\x80"));
}
