/*
 * Feeds CampaignMarks a made-up course of play and checks which faults it records and what it
 * prints. Times are in seconds, and with the usual income of 10 gold a second a price or target
 * divided by 600 is its length in minutes. Marks listed in `failing` end up in Faults(), while the
 * others are only written to the stream, so the stream must outlive the marks. The tests build on
 * FreshFarm because goals, purchases and pens are judged against the farm and visit begun before
 * them.
 */
#include "playtest/CampaignMarks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr double Minute = 60;
const BigInteger Income(10); // gold a second: a minute of it is 600

/// A farm begun at the start of play, its first visit under way.
CampaignMarks FreshFarm(std::ostream& out, std::vector<int> failing = {1, 2, 3, 4})
{
    CampaignMarks marks(out, std::move(failing));
    marks.BeginFarm(0, 0, 0, Income);
    marks.BeginVisit(0, 0, Income);
    return marks;
}

} // namespace

TEST(CampaignMarksTest, AGoalIsThreeToFifteenMinutesOfTheIncomeAtItsStart)
{
    // At 600 gold a minute these targets last 2.5, 10, 14 and 16 minutes, so just the two outer
    // ones leave the range of 3 to 15.
    const std::pair<int, bool> cases[] = {{1500, true}, {6000, false}, {8400, false}, {9600, true}};
    for (const auto& [target, isFault] : cases) {
        std::ostringstream out;
        CampaignMarks marks = FreshFarm(out);
        marks.NoteGoal(5 * Minute, target, Income);
        EXPECT_THAT(marks.Faults(), SizeIs(isFault ? 1 : 0)) << target;
    }
    std::ostringstream out;
    CampaignMarks marks = FreshFarm(out);
    marks.NoteGoal(5 * Minute, 1500, Income);
    // The farm begun with index 0 is printed as farm 1.
    EXPECT_THAT(marks.Faults().at(0), HasSubstr("mark 1: farm 1 after 0 resets: gold goal 1 of 1.50K was 2.5 minutes"));
}

TEST(CampaignMarksTest, AGoalIsMeasuredAgainstTheIncomeWhenItBegan)
{
    std::ostringstream out;
    CampaignMarks marks = FreshFarm(out);
    // This goal takes 6000 / 10 = 600 seconds, ten minutes, and passes. The 100 passed along
    // becomes the yardstick of the next goal, not of this one.
    marks.NoteGoal(5 * Minute, 6000, 100);
    // Ten minutes of the income of 10 at the farm's start, but one of the 100 that the second goal began with.
    marks.NoteGoal(9 * Minute, 6000, 100);
    ASSERT_THAT(marks.Faults(), SizeIs(1));
    EXPECT_THAT(marks.Faults()[0], HasSubstr("gold goal 2"));
}

TEST(CampaignMarksTest, ARewardMustNotCompleteTheNextGoal)
{
    struct Case {
        int before, after;
        bool isFault;
    };
    // The next goal is 1,200: the reward is at fault only when it carried the gold over the target.
    const Case cases[] = {{100, 700, false}, {100, 1300, true}, {1250, 1850, false}};
    for (const Case& c : cases) {
        std::ostringstream out;
        CampaignMarks marks = FreshFarm(out);
        // Ten minutes of income, so this goal adds no fault of its own to the count below.
        marks.NoteGoal(5 * Minute, 6000, Income);
        marks.NoteGoalReward(600, c.before, c.after, 1200);
        EXPECT_THAT(marks.Faults(), SizeIs(c.isFault ? 1 : 0)) << c.before << " to " << c.after;
    }
}

TEST(CampaignMarksTest, TheFirstTenOfEachUnitCostOneToThirtyMinutes)
{
    struct Case {
        CampaignMarks::Unit unit;
        int number, price;
        bool isFault;
    };
    const Case cases[] = {
        {CampaignMarks::Unit::Dog, 2, 200, true},        // 20 seconds
        {CampaignMarks::Unit::Manager, 3, 900, false},   // a minute and a half
        {CampaignMarks::Unit::Manager, 10, 20000, true}, // 33 minutes
        {CampaignMarks::Unit::Dog, 11, 200, false},      // past the first ten
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // New marks for each case keep the count at the 0 or 1 fault of a single purchase.
        CampaignMarks marks = FreshFarm(out);
        marks.NotePurchase(Minute, c.unit, c.number, c.price, Income);
        EXPECT_THAT(marks.Faults(), SizeIs(c.isFault ? 1 : 0)) << c.number;
    }
}

TEST(CampaignMarksTest, LaterPensComeApartAndNeverSoonerThanThePenTwoBefore)
{
    std::ostringstream out;
    CampaignMarks marks = FreshFarm(out);
    // In the first ten minutes pens may come as they come.
    for (const double minutes : {1.0, 1.5, 4.0, 9.0})
        marks.NotePen(2, minutes * Minute, 0, minutes * Minute);
    EXPECT_THAT(marks.Faults(), IsEmpty());
    // Waits of 5, 3, 5, 3 and 5 minutes: each at least the wait of the pen two before it, but for the first 3.
    for (const double minutes : {14.0, 17.0, 22.0, 25.0, 30.0})
        marks.NotePen(3, minutes * Minute, 0, minutes * Minute);
    ASSERT_THAT(marks.Faults(), SizeIs(1));
    EXPECT_THAT(marks.Faults()[0], HasSubstr("waited 3.0 minutes, less than the 5.0"));
    // One minute after the pen at 30 breaks both rules at once: it is too close to the one before,
    // and shorter than the 3 minutes of the pen at 25. Hence two more faults, the spacing one
    // first.
    marks.NotePen(4, 31 * Minute, 0, 31 * Minute);
    ASSERT_THAT(marks.Faults(), SizeIs(3));
    EXPECT_THAT(marks.Faults()[1], HasSubstr("came 1.0 minutes after the one before"));
}

TEST(CampaignMarksTest, AMarkThatDoesNotFailTheRunIsOnlyPrinted)
{
    std::ostringstream out;
    CampaignMarks marks = FreshFarm(out, {4});
    // 100 gold is ten seconds of income and misses mark 1, but with just 4 in the failing list it
    // is printed as "missed" and stays out of Faults().
    marks.NoteGoal(5 * Minute, 100, Income);
    marks.Fault(4, "the first farm took 9 days");
    ASSERT_THAT(marks.Faults(), SizeIs(1));
    EXPECT_THAT(marks.Faults()[0], HasSubstr("mark 4"));
    EXPECT_THAT(out.str(), HasSubstr("missed mark 1"));
    EXPECT_THAT(out.str(), HasSubstr("FAULT mark 4"));
}

TEST(CampaignMarksTest, TheSummaryGivesEachFarmItsFiguresByMark)
{
    std::ostringstream out;
    CampaignMarks marks = FreshFarm(out, {});
    marks.NoteGoal(5 * Minute, 3000, Income);  // 5 minutes
    // With lengths of 5 and 50 minutes the summary gives the upper one, 50.0, as the median.
    marks.NoteGoal(8 * Minute, 30000, Income); // 50 minutes
    marks.NotePurchase(Minute, CampaignMarks::Unit::Dog, 2, 1200, Income);
    marks.NotePurchase(Minute, CampaignMarks::Unit::Manager, 1, 100, Income);
    // The eleventh manager is past the first ten, so the summary counts one manager, not two.
    marks.NotePurchase(Minute, CampaignMarks::Unit::Manager, 11, 100, Income);
    marks.NotePen(2, 12 * Minute, 0, 12 * Minute);
    // One minute after the pen before it, and past the first ten minutes, so it is the one pen too
    // soon.
    marks.NotePen(3, 13 * Minute, 0, 13 * Minute);
    marks.BeginFarm(1, 0, 20 * Minute, Income);
    marks.BeginVisit(20 * Minute, 60000, Income);
    marks.NoteGoal(20.5 * Minute, 6000, Income);
    marks.Summarise();
    EXPECT_THAT(out.str(), HasSubstr("farm 1 after 0 resets: mark 1: 1 of 2 gold goals 3 to 15 minutes of income "
                                     "(median 50.0), 0 completed by the reward before, 0.0 goals an absence; mark 2: 1 "
                                     "of 1 dogs and 0 of 1 managers among the first ten 1 to 30 minutes; mark 3: 1 of "
                                     "2 pens too soon"));
    EXPECT_THAT(out.str(), HasSubstr("farm 2 after 0 resets: mark 1: 1 of 1 gold goals 3 to 15 minutes of income "
                                     "(median 10.0), 0 completed by the reward before, 1.0 goals an absence"));
}
