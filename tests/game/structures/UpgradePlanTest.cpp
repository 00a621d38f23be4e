/*
 * Checks the arithmetic behind the upgrade buttons without starting the game: how many levels a
 * plan covers, what they cost and whether the gold suffices, then how percentages are rounded.
 * Both tests walk a table and attach the row's label or percentage to a failure.
 */
#include "game/structures/UpgradePlan.h"

#include <gtest/gtest.h>

TEST(UpgradePlanTest, BuysWhatTheChosenMultipleAsksFor)
{
    constexpr int MaxLevel = 100;
    // With this price, ten levels from level 1 cost 10 + 20 + ... + 100 = 550, and the five from
    // 95 to 99 cost 4850.
    const auto tenALevel = [](int level) { return BigInteger(10 * level); };
    const struct {
        const char* what;
        decltype(&UpgradePlan::ForFactory) plan;
        // The same choice differs by structure: 2 means everything affordable for a sheepfold but
        // fifty levels for the factory, where 3 means everything.
        int choice, level, gold, levels, cost;
        bool isAffordable;
    } cases[] = {
        {"one level", UpgradePlan::ForSheepfold, 0, 3, 30, 1, 30, true},
        {"ten, whatever the gold", UpgradePlan::ForSheepfold, 1, 1, 549, 10, 550, false},
        {"ten, with five left", UpgradePlan::ForSheepfold, 1, 95, 9999, 5, 4850, true},
        {"all that the gold covers exactly", UpgradePlan::ForSheepfold, 2, 1, 60, 3, 60, true},
        {"one coin short of a third", UpgradePlan::ForSheepfold, 2, 1, 59, 2, 30, true},
        {"gold for none still shows one", UpgradePlan::ForFactory, 3, 5, 0, 1, 50, false},
        {"all, up to the top", UpgradePlan::ForFactory, 3, 98, 9999, 2, 1970, true},
        {"fifty", UpgradePlan::ForFactory, 2, 1, 0, 50, 12750, false},
        {"at the top", UpgradePlan::ForFactory, 0, MaxLevel, 9999, 0, 0, false},
        {"a choice below the first, as one level", UpgradePlan::ForFactory, -1, 1, 0, 1, 10, false},
        {"a choice past the last, as all", UpgradePlan::ForSheepfold, 3, 1, 60, 3, 60, true},
        {"a choice far past the last, as all", UpgradePlan::ForFactory, 99, 1, 60, 3, 60, true},
    };
    for (const auto& test : cases) {
        const UpgradePlan plan = test.plan(test.choice, test.level, MaxLevel, test.gold, tenALevel);
        EXPECT_EQ(plan.levels, test.levels) << test.what;
        EXPECT_EQ(plan.cost.ToInt(), test.cost) << test.what;
        // At the top the plan has no levels and costs 0, yet it must not count as affordable,
        // however much gold there is.
        EXPECT_EQ(plan.IsAffordable(test.gold), test.isAffordable) << test.what;
    }
}

TEST(UpgradePlanTest, DiscountsAndBonusesAreWholePercentsRoundedDown)
{
    const struct {
        // Both results are rounded down separately: 1 percent of 999 is 9.99 and gives 9, while
        // 989.01 remain and give 989. They add up to 998, so neither can be had by subtracting the
        // other from 999.
        int percent, discounted, bonus;
    } cases[] = {{0, 999, 0}, {1, 989, 9}, {50, 499, 499}, {99, 9, 989}, {100, 0, 999}};
    for (const auto& test : cases) {
        EXPECT_EQ(Discounted(999, test.percent).ToInt(), test.discounted) << test.percent << "%";
        EXPECT_EQ(Bonus(999, test.percent).ToInt(), test.bonus) << test.percent << "%";
    }
}
