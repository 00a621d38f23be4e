/*
 * Formats big amounts with a short unit, and multiplies, divides or compares them with real
 * numbers. The formatting works on the decimal digits alone, so it is exact at any size. The float
 * operations turn the float into a scaled whole number through ScaleFactor and stay in BigInteger
 * from there on.
 */
#include "core/UtilBigInteger.h"

#include <array>
#include <cmath>

namespace {

constexpr std::size_t GroupDigits = 3;
constexpr std::size_t Decimals = 2;
constexpr std::array NamedUnits{"", "K", "M", "B", "T"};
constexpr std::size_t Letters = 26;
constexpr std::size_t LetterPairs = Letters * Letters;
constexpr std::size_t RepeatingUnits = 4;

/// The named units, then "aa" to "zz", then "AA" to "ZZ". Past those the first four repeat.
std::string GetCountingUnit(std::size_t group)
{
    if (group < NamedUnits.size())
        return NamedUnits[group];
    // Group 5 is pair 0, "aa"; group 32 is pair 27, "bb"; group 681 is pair 676, "AA". The letters
    // run out at group 1357, which gives "K", as 1357 % 4 is 1.
    const std::size_t pair = group - NamedUnits.size();
    if (pair >= 2 * LetterPairs)
        return NamedUnits[group % RepeatingUnits];
    const char firstLetter = pair < LetterPairs ? 'a' : 'A';
    return {static_cast<char>(firstLetter + pair / Letters % Letters), static_cast<char>(firstLetter + pair % Letters)};
}

/// The product is formed in single precision on purpose: 1000 x 0.7f is 700 there, and 699 once widened.
BigInteger ScaleFactor(float factor, int multiplyOffset)
{
    return BigInteger::FromDouble(static_cast<float>(multiplyOffset) * factor);
}

} // namespace

std::string UtilBigInteger::BigIntegerToString(const BigInteger& integer)
{
    if (integer.Sign() < 0)
        return "-" + BigIntegerToString(-integer);
    const std::string digits = integer.ToString();
    // Subtracting one keeps "999" in group 0. "1234567" has 7 digits, so 2 groups and 1 leading
    // digit: "1.23M".
    const std::size_t groups = (digits.size() - 1) / GroupDigits;
    if (groups == 0)
        return digits;
    const std::size_t leading = digits.size() - groups * GroupDigits;
    return digits.substr(0, leading) + "." + digits.substr(leading, Decimals) + GetCountingUnit(groups);
}

double UtilBigInteger::BitintegerDivide(const BigInteger& dividend, const BigInteger& divisor)
{
    if (dividend.IsZero())
        return 0;
    // Subtracting logarithms avoids converting either amount to a double, which a huge one would
    // overflow. The signs are lost in Abs and put back below.
    const double logRatio = BigInteger::Log(BigInteger::Abs(divisor)) - BigInteger::Log(BigInteger::Abs(dividend));
    return dividend.Sign() * divisor.Sign() * std::exp(logRatio);
}

BigInteger UtilBigInteger::BigIntegerDivideByFloat(const BigInteger& dividend, float divisor, int multiplyOffset)
{
    // Scaling up comes before the division, so the divisor's decimals count: 10 by 0.7f becomes
    // 10000 / 700.
    return dividend * multiplyOffset / ScaleFactor(divisor, multiplyOffset);
}

BigInteger UtilBigInteger::BigIntegerMultiplyByFloat(const BigInteger& target, float targetMultiply, int multiplyOffset)
{
    return target * ScaleFactor(targetMultiply, multiplyOffset) / multiplyOffset;
}
