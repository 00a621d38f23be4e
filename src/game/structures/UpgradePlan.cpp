/*
 * Works out how many levels one press buys and what they cost together, by adding up the price of
 * one level after another. The pens and the factory each have their own table of multiples, and
 * both hand the chosen one to the same loop.
 */
#include "game/structures/UpgradePlan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace {

constexpr int AsManyAsAffordable = std::numeric_limits<int>::max();
constexpr std::array SheepfoldMultiples{1, 10, AsManyAsAffordable};
constexpr std::array FactoryMultiples{1, 10, 50, AsManyAsAffordable};

int ChosenMultiple(std::span<const int> multiples, int choice)
{
    // A choice outside the table takes the nearest entry: -1 gives the first, 9 the last.
    return multiples[std::clamp(choice, 0, static_cast<int>(multiples.size()) - 1)];
}

UpgradePlan Plan(int multiple, int level, int maxLevel, const BigInteger& gold, const UpgradePlan::CostOfLevel& costOf)
{
    UpgradePlan plan;
    // At the top level the difference is 0, so the plan stays empty, which is what IsAtMaximum
    // tests.
    while (plan.levels < std::min(multiple, maxLevel - level)) {
        const BigInteger total = plan.cost + costOf(level + plan.levels);
        // Only the open-ended multiple looks at the gold. With 250 gold and prices 100, 120 and
        // 140 the totals run 100, 220, 360, so it stops at two levels for 220. The first level
        // goes in whatever the gold, so that there is a price to show.
        if (multiple == AsManyAsAffordable && plan.levels > 0 && total > gold)
            break;
        plan.cost = total;
        ++plan.levels;
    }
    return plan;
}

} // namespace

UpgradePlan UpgradePlan::ForSheepfold(int choice, int level, int maxLevel, const BigInteger& gold,
                                      const CostOfLevel& costOf)
{
    return Plan(ChosenMultiple(SheepfoldMultiples, choice), level, maxLevel, gold, costOf);
}

UpgradePlan UpgradePlan::ForFactory(int choice, int level, int maxLevel, const BigInteger& gold,
                                    const CostOfLevel& costOf)
{
    return Plan(ChosenMultiple(FactoryMultiples, choice), level, maxLevel, gold, costOf);
}

BigInteger Discounted(const BigInteger& price, int percent)
{
    // Multiplies before it divides, to lose only the last fraction: 99 less 10 percent is 8910 /
    // 100 = 89.
    return percent == 0 ? price : price * (100 - percent) / 100;
}

BigInteger Bonus(const BigInteger& amount, int percent)
{
    return percent > 0 ? amount * percent / 100 : BigInteger();
}
