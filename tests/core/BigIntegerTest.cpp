/*
 * Checks big integers where 64-bit arithmetic would overflow, and the helpers that shorten,
 * compare and scale them. TenTo supplies operands far beyond 64 bits.
 */
#include "core/BigInteger.h"
#include "core/UtilBigInteger.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

BigInteger TenTo(int exponent)
{
    return BigInteger::Pow(10, exponent);
}

TEST(BigInteger, CrossesTheEdgeOfSixtyFourBitsInBothDirections)
{
    const BigInteger max = std::numeric_limits<std::int64_t>::max();
    const BigInteger min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ((max + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((min - 1).ToString(), "-9223372036854775809");
    // The quotient is 2^63, one more than the largest signed 64-bit value.
    EXPECT_EQ(min / -1, max + 1);
    EXPECT_EQ(-min - 1, max);
    EXPECT_EQ(max * max / max, max);
    EXPECT_TRUE((max * 2 - max - max).IsZero());
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()), max * 2 + 1);
    EXPECT_LT(min - 1, min);
    // A value too large for int is clamped to the maximum, not wrapped.
    EXPECT_EQ(TenTo(30).ToInt(), std::numeric_limits<int>::max());
}

TEST(BigInteger, DividesTowardZeroAndSurvivesZero)
{
    // Rounding down would give -2 here; cutting toward zero gives -1 and leaves a remainder with
    // the dividend's sign.
    EXPECT_EQ((-TenTo(30) - 7) / TenTo(30), -1);
    EXPECT_EQ((-TenTo(30) - 7) % TenTo(30), -7);
    const LogCapture log;
    // Division by zero yields 0 and logs one error instead of throwing.
    EXPECT_EQ(TenTo(30) / 0, 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(BigInteger, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(BigInteger::Parse("-1" + std::string(40, '0')), -TenTo(40));
    for (const char* text : {"", "-", "1 2", "1.5", "0x10", "1e3"})
        EXPECT_FALSE(BigInteger::Parse(text)) << text;
}

TEST(UtilBigInteger, ShortTextCutsAndNeverRounds)
{
    // From 10^15 on, each three digits move the letters one step: 10^93 is 26 steps past "aa",
    // hence "ba". Lower case ends at "zz", upper case follows, and after "ZZ" comes "K" again.
    const std::pair<BigInteger, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1005, "1.00K"},
        {1999, "1.99K"},
        {999'999, "999.99K"},
        {1'234'567, "1.23M"},
        {TenTo(15) - 1, "999.99T"},
        {TenTo(15), "1.00aa"},
        {TenTo(18), "1.00ab"},
        {TenTo(93), "1.00ba"},
        {TenTo(2040), "1.00zz"},
        {TenTo(2043), "1.00AA"},
        {TenTo(4071) - 1, "999.99ZZ"},
        {TenTo(4071), "1.00K"},
        {TenTo(4080), "1.00"},
        {-12'345, "-12.34K"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(UtilBigInteger::BigIntegerToString(amount), text);
}

TEST(UtilBigInteger, TheRatioIsTheSecondOverTheFirst)
{
    EXPECT_NEAR(UtilBigInteger::BitintegerDivide(4, 1), 0.25, 1e-12);
    EXPECT_NEAR(UtilBigInteger::BitintegerDivide(4 * TenTo(2000), TenTo(2000)), 0.25, 1e-9);
    EXPECT_EQ(UtilBigInteger::BitintegerDivide(0, 5), 0);
    // A zero on either side gives 0, so an empty total needs no check by the caller.
    EXPECT_EQ(UtilBigInteger::BitintegerDivide(5, 0), 0);
}

TEST(UtilBigInteger, AFloatActsWithThreeDecimalsInSinglePrecision)
{
    // The factor counts in thousandths: 7 * 1500 / 1000 is cut to 10, and 0.0005 becomes 0. In
    // double precision 0.7f lies just under 0.7 and would give 699.
    EXPECT_EQ(UtilBigInteger::BigIntegerMultiplyByFloat(7, 1.5f), 10);
    EXPECT_EQ(UtilBigInteger::BigIntegerMultiplyByFloat(1000, 0.7f), 700);
    EXPECT_EQ(UtilBigInteger::BigIntegerMultiplyByFloat(1000, 0.0005f), 0);
    EXPECT_EQ(UtilBigInteger::BigIntegerDivideByFloat(TenTo(40), 2.5f), 4 * TenTo(39));
}

} // namespace
