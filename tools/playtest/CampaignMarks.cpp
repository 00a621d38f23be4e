/*
 * Turns the events of a campaign run into printed lines, per-farm figures and a list of faults.
 * The caller reports farms, visits, goals, purchases and pens as they happen, with played time in
 * seconds that keeps counting from farm to farm. Each report is measured against the state left by
 * earlier ones, so the order of calls matters: BeginFarm sets the starting points, NoteGoal comes
 * before NoteGoalReward, and Summarise comes last. The figures of the farm in play are the last
 * entry of m_figures, and broken marks go through Fault, which decides whether they fail the run.
 */
#include "playtest/CampaignMarks.h"

#include "core/UtilBigInteger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

constexpr double Minute = 60;

/// Mark 1: a gold goal is this many minutes of the income at its start.
constexpr double FewestGoalMinutes = 3;
constexpr double MostGoalMinutes = 15;
/// Mark 2: the first of each unit that a farm buys cost this many minutes of income.
constexpr int CheckedUnits = 10;
constexpr double FewestUnitMinutes = 1;
constexpr double MostUnitMinutes = 30;
/// Mark 3: after this much play on a farm, pens come at least this far apart, and never sooner than the pen two
/// before them did.
constexpr double PensSettleAfter = 10 * Minute;
constexpr double ShortestPenWait = 2 * Minute;
/// Waits are measured to the second of the bot's thinking, so one second is no shortening.
constexpr double PenWaitSlack = 1;

std::string Gold(const BigInteger& gold)
{
    return UtilBigInteger::BigIntegerToString(gold);
}

// Whole minutes, rounded down: 3725 seconds are 62 minutes and print as 1h02m.
std::string Clock(double seconds)
{
    const auto minutes = static_cast<long>(seconds / Minute);
    return fmt::format("{}h{:02}m", minutes / 60, minutes % 60);
}

const char* UnitName(CampaignMarks::Unit unit)
{
    return unit == CampaignMarks::Unit::Dog ? "dog" : "manager";
}

} // namespace

// Income is per second, so the quotient is seconds: 1200 gold at 2/s take 600 seconds, or 10
// minutes. Without income the answer is infinite, which lies above both ranges and so breaks mark
// 1 or 2 instead of dividing by zero.
double CampaignMarks::Minutes(const BigInteger& gold, const BigInteger& income)
{
    if (income <= 0)
        return INFINITY;
    return UtilBigInteger::BitintegerDivide(income, gold) / Minute;
}

// A mark outside m_failing is printed as "missed" and left out of Faults(). The text takes the
// farm and reset count from the last BeginFarm, with farms counted from 0 inside and from 1 in
// print.
void CampaignMarks::Fault(int mark, const std::string& what)
{
    const std::string fault = fmt::format("mark {}: farm {} after {} resets: {}", mark, m_farm + 1, m_resets, what);
    const bool fails = std::ranges::find(m_failing, mark) != m_failing.end();
    m_out << (fails ? "FAULT " : "missed ") << fault << std::endl;
    if (fails)
        m_faults.push_back(fault);
}

void CampaignMarks::BeginFarm(int farm, int resets, double played, const BigInteger& income)
{
    m_farm = farm;
    m_resets = resets;
    m_farmStart = played;
    m_goals = 0;
    m_purchases[0] = m_purchases[1] = 0;
    m_penWaits.clear();
    // The first pen has no pen before it, so its wait is measured from the start of the farm.
    m_lastPen = played;
    m_goalIncome = income;
    // Opens a new entry when the last one already holds a goal, a pen or a checked unit. Otherwise
    // that entry is reused, so the one that m_figures starts with serves the first farm and leaves
    // no blank line in the summary.
    if (!Current().goalMinutes.empty() || Current().pens > 0 ||
        Current().unitsChecked[0] + Current().unitsChecked[1] > 0)
        m_figures.emplace_back();
    Current().farm = farm;
    Current().resets = resets;
}

void CampaignMarks::BeginVisit(double played, const BigInteger& absence, const BigInteger& income)
{
    m_visitStart = played;
    ++m_visits;
    // The run's first visit follows no absence, so it stays out of the divisor for goals per
    // absence.
    if (m_visits > 1)
        ++Current().visitsAfterAbsence;
    m_out << fmt::format("visit at {}: the absence paid {} gold, {:.0f} minutes of the income of {}/s", Clock(played),
                         Gold(absence), Minutes(absence, income), Gold(income))
          << std::endl;
}

// Judges the goal by the income noted when it began, not by the `income` passed in, which belongs
// to the next goal. A target of 6000 that began at 10/s is 10 minutes and in range, even if the
// income has doubled since.
void CampaignMarks::NoteGoal(double played, const BigInteger& target, const BigInteger& income)
{
    ++m_goals;
    const double minutes = Minutes(target, m_goalIncome);
    // A goal reached in the visit's first moments was paid by the time away, not by play.
    const bool isFromAbsence = m_visits > 1 && played - m_visitStart < Minute;
    m_out << fmt::format("farm {} goal {:2}: {} gold, {:.1f} minutes of the income at its start, reached at {}{}",
                         m_farm + 1, m_goals, Gold(target), minutes, Clock(played - m_farmStart),
                         isFromAbsence ? " with the absence's gold" : "")
          << std::endl;
    if (isFromAbsence) {
        ++m_absenceGoals;
        ++Current().goalsFromAbsence;
    }
    m_goalMinutes.push_back(minutes);
    Current().goalMinutes.push_back(minutes);
    const bool isInRange = minutes >= FewestGoalMinutes && minutes <= MostGoalMinutes;
    Current().goalsInRange += isInRange ? 1 : 0;
    if (!isInRange)
        Fault(1, fmt::format("gold goal {} of {} was {:.1f} minutes of the income at its start, not {} to {}", m_goals,
                             Gold(target), minutes, FewestGoalMinutes, MostGoalMinutes));
    // Must stay after the measuring above, because it replaces the income that this goal was
    // judged by.
    m_goalIncome = income;
}

void CampaignMarks::NoteGoalReward(const BigInteger& reward, const BigInteger& before, const BigInteger& after,
                                   const BigInteger& nextTarget)
{
    // Counts when the reward itself crosses the target: with 300 held, a reward of 250 and a next
    // target of 500, 550 completes it. Gold that had already reached the target before the reward
    // does not count.
    if (before < nextTarget && after >= nextTarget) {
        ++Current().goalsByReward;
        Fault(1, fmt::format("the reward of {} of gold goal {} completed the next goal of {}", Gold(reward), m_goals,
                             Gold(nextTarget)));
    }
}

void CampaignMarks::NotePurchase(double played, Unit unit, int number, const BigInteger& price,
                                 const BigInteger& income)
{
    int& bought = m_purchases[static_cast<int>(unit)];
    ++bought;
    const double minutes = Minutes(price, income);
    m_out << fmt::format("farm {} {} {:2}: {} gold, {:.1f} minutes of income, at {}", m_farm + 1, UnitName(unit),
                         number, Gold(price), minutes, Clock(played - m_farmStart))
          << std::endl;
    // Later units are printed but not judged.
    if (number > CheckedUnits)
        return;
    const bool isInRange = minutes >= FewestUnitMinutes && minutes <= MostUnitMinutes;
    // The enum's value is the index, so Dog must stay 0 and Manager 1 to match the order in which
    // SummariseFarm prints them.
    ++Current().unitsChecked[static_cast<int>(unit)];
    Current().unitsInRange[static_cast<int>(unit)] += isInRange ? 1 : 0;
    if (!isInRange)
        Fault(2, fmt::format("{} {} cost {} gold, {:.1f} minutes of income, not {} to {}", UnitName(unit), number,
                             Gold(price), minutes, FewestUnitMinutes, MostUnitMinutes));
}

void CampaignMarks::NotePen(int pen, double played, double days, double playedInAll)
{
    const double wait = played - m_lastPen;
    m_lastPen = played;
    const double onFarm = played - m_farmStart;
    m_out << fmt::format("farm {} pen {:2}: day {:.2f}, played {} on the farm, {} in all, after a wait of {:.1f} "
                         "minutes",
                         m_farm + 1, pen, days, Clock(onFarm), Clock(playedInAll), wait / Minute)
          << std::endl;
    // Waits of the first ten minutes are stored too, though not judged, since later pens are
    // compared with them.
    m_penWaits.push_back(wait);
    ++Current().pens;
    if (onFarm <= PensSettleAfter)
        return;
    const std::size_t count = m_penWaits.size();
    const bool isTooSoon = wait < ShortestPenWait;
    // This wait is already the last element, so count - 3 is the pen two before. After waits of 4
    // and 5 minutes, one of 3 gives 181 < 240 and is a fault, while 239.5 seconds would pass
    // within the slack.
    const bool isSoonerThanBefore = count >= 3 && wait + PenWaitSlack < m_penWaits[count - 3];
    // A pen that breaks both rules counts once here, though it makes two faults below.
    Current().pensTooSoon += isTooSoon || isSoonerThanBefore ? 1 : 0;
    if (isTooSoon)
        Fault(3, fmt::format("pen {} came {:.1f} minutes after the one before, at {} on the farm", pen, wait / Minute,
                             Clock(onFarm)));
    if (isSoonerThanBefore)
        Fault(3, fmt::format("pen {} waited {:.1f} minutes, less than the {:.1f} of pen {}", pen, wait / Minute,
                             m_penWaits[count - 3] / Minute, pen - 2));
}

void CampaignMarks::SummariseFarm(const FarmFigures& figures)
{
    auto sorted = figures.goalMinutes;
    std::ranges::sort(sorted);
    // With an even count this is the upper of the two middle values: of four goals, the third
    // smallest.
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double perAbsence =
        figures.visitsAfterAbsence > 0 ? static_cast<double>(figures.goalsFromAbsence) / figures.visitsAfterAbsence : 0;
    m_out << fmt::format("farm {} after {} resets: mark 1: {} of {} gold goals {} to {} minutes of income (median "
                         "{:.1f}), {} completed by the reward before, {:.1f} goals an absence; mark 2: {} of {} dogs "
                         "and {} of {} managers among the first ten {} to {} minutes; mark 3: {} of {} pens too soon",
                         figures.farm + 1, figures.resets, figures.goalsInRange, sorted.size(), FewestGoalMinutes,
                         MostGoalMinutes, median, figures.goalsByReward, perAbsence, figures.unitsInRange[0],
                         figures.unitsChecked[0], figures.unitsInRange[1], figures.unitsChecked[1], FewestUnitMinutes,
                         MostUnitMinutes, figures.pensTooSoon, figures.pens)
          << std::endl;
}

void CampaignMarks::Summarise()
{
    for (const FarmFigures& figures : m_figures)
        SummariseFarm(figures);
    // Without goals there is no least, median or most to read from the sorted list.
    if (m_goalMinutes.empty())
        return;
    auto sorted = m_goalMinutes;
    std::ranges::sort(sorted);
    m_out << fmt::format("gold goals: {}, of which {} reached with an absence's gold; minutes of income: least {:.1f}, "
                         "median {:.1f}, most {:.1f}; {} visits",
                         sorted.size(), m_absenceGoals, sorted.front(), sorted[sorted.size() / 2], sorted.back(),
                         m_visits)
          << std::endl;
}
