#pragma once

#include "core/BigInteger.h"

#include <iosfwd>
#include <string>
#include <vector>

/// What the campaign saw, written down as it happens, and checked against the marks that the tables promise: every
/// gold goal a few minutes of income, the fixed prices of dogs and managers still worth minutes, and pens spaced out.
/// Each fault names its mark and the figure that broke it.
class CampaignMarks {
public:
    /// Only the marks in `failing` make faults; the others are printed as figures. Mark 4 is the campaign's own.
    CampaignMarks(std::ostream& out, std::vector<int> failing) : m_out(out), m_failing(std::move(failing)) {}

    /// A new farm, or the same farm after a reset: goals, pens and the opening count again.
    void BeginFarm(int farm, int resets, double played, const BigInteger& income);
    /// A visit begins: `absence` is the gold that the time away paid.
    void BeginVisit(double played, const BigInteger& absence, const BigInteger& income);
    /// The current goal has been reached and is taken; the next one begins with `income`.
    void NoteGoal(double played, const BigInteger& target, const BigInteger& income);
    /// The goal's reward has been taken: `before` and `after` are the gold held toward the next goal.
    void NoteGoalReward(const BigInteger& reward, const BigInteger& before, const BigInteger& after,
                        const BigInteger& nextTarget);
    enum class Unit { Dog, Manager };
    /// `number` counts from 1 on the farm, the free first dog included.
    void NotePurchase(double played, Unit unit, int number, const BigInteger& price, const BigInteger& income);
    void NotePen(int pen, double played, double days, double playedInAll);

    /// Notes a broken mark, with the figure that broke it.
    void Fault(int mark, const std::string& what);
    const std::vector<std::string>& Faults() const { return m_faults; }
    /// Prints the figures of each farm and of the whole run.
    void Summarise();

private:
    static double Minutes(const BigInteger& gold, const BigInteger& income);

    /// What one farm, or one farm after a number of resets, came to: the figures that each mark is judged on.
    struct FarmFigures {
        int farm = 0;
        int resets = 0;
        std::vector<double> goalMinutes;
        int goalsInRange = 0;
        int goalsFromAbsence = 0;
        int goalsByReward = 0;
        int visitsAfterAbsence = 0;
        int unitsChecked[2] = {};
        int unitsInRange[2] = {};
        int pens = 0;
        int pensTooSoon = 0;
    };
    FarmFigures& Current() { return m_figures.back(); }
    void SummariseFarm(const FarmFigures& figures);

    std::ostream& m_out;
    std::vector<int> m_failing;
    std::vector<std::string> m_faults;
    std::vector<FarmFigures> m_figures{1};
    int m_farm = 0;
    int m_resets = 0;
    double m_farmStart = 0;
    int m_goals = 0;
    BigInteger m_goalIncome;
    double m_visitStart = 0;
    int m_purchases[2] = {};
    std::vector<double> m_penWaits;
    double m_lastPen = 0;
    // Over the whole run
    std::vector<double> m_goalMinutes;
    int m_absenceGoals = 0;
    int m_visits = 0;
};
