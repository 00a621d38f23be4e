#pragma once

#include "core/BigInteger.h"

#include <functional>

/// What one press of an upgrade button buys.
struct UpgradePlan {
    /// The gold for going from a level to the next.
    using CostOfLevel = std::function<BigInteger(int level)>;

    /// For the pens' choice of multiple: one level, up to ten, or as many as the gold pays for.
    static UpgradePlan ForSheepfold(int choice, int level, int maxLevel, const BigInteger& gold,
                                    const CostOfLevel& costOf);
    /// For the factory's: one level, up to ten, up to fifty, or as many as the gold pays for.
    static UpgradePlan ForFactory(int choice, int level, int maxLevel, const BigInteger& gold,
                                  const CostOfLevel& costOf);

    bool IsAtMaximum() const { return levels == 0; }
    bool IsAffordable(const BigInteger& gold) const { return !IsAtMaximum() && cost <= gold; }

    /// At least 1 below the top level, even when the gold pays for none.
    int levels = 0;
    BigInteger cost;
};

/// The price less a whole percentage, rounded down.
BigInteger Discounted(const BigInteger& price, int percent);
/// A whole percentage of the amount, rounded down; nothing unless it is above 0.
BigInteger Bonus(const BigInteger& amount, int percent);
