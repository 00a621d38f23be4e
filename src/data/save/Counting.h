#pragma once

#include "core/BigInteger.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// Adds to a saved count and returns it. The sum stops at the floor and at the largest int instead of wrapping.
inline int AddToCount(int& count, std::int64_t amount, int floor = std::numeric_limits<int>::min())
{
    return count = static_cast<int>(std::clamp<std::int64_t>(count + amount, floor, std::numeric_limits<int>::max()));
}

/// The same for what never falls below zero.
inline int AddToBalance(int& balance, std::int64_t amount)
{
    return AddToCount(balance, amount, 0);
}

inline BigInteger AddToBalance(BigInteger& balance, const BigInteger& amount)
{
    return balance = std::max<BigInteger>(balance + amount, 0);
}
