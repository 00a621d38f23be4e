#pragma once

#include "core/BigInteger.h"

#include <string>

/// Amounts as the player reads them, and their arithmetic with real numbers.
class UtilBigInteger {
public:
    /// Makes a float act with three decimal places.
    static constexpr int DefaultMultiplyOffset = 1000;

    /// "999", "1.99K", "1.00aa": two decimals, cut and never rounded.
    static std::string BigIntegerToString(const BigInteger& integer);
    /// Mind the order: this is the second argument divided by the first, and 0 when the first is 0.
    static double BitintegerDivide(const BigInteger& dividend, const BigInteger& divisor);
    static BigInteger BigIntegerDivideByFloat(const BigInteger& dividend, float divisor,
                                              int multiplyOffset = DefaultMultiplyOffset);
    static BigInteger BigIntegerMultiplyByFloat(const BigInteger& target, float targetMultiply,
                                                int multiplyOffset = DefaultMultiplyOffset);
};
