/*
 * Checks that From returns a value when the number fits the target type, and nullopt when it does
 * not.
 */
#include "core/ValueCastTo.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

enum class Pen : std::uint8_t { First, Last = 200 };

TEST(ValueCastTo, ConvertsUpToTheEdgeOfTheRangeAndNoFurther)
{
    EXPECT_EQ(ValueCastTo<unsigned>::From(-1), std::nullopt);
    EXPECT_EQ(ValueCastTo<unsigned>::From(-0.9), 0u);
    // The fraction is dropped first, so 2147483647.9 still fits; 2147483648 is one too many.
    EXPECT_EQ(ValueCastTo<int>::From(2147483647.9), 2147483647);
    EXPECT_EQ(ValueCastTo<int>::From(2147483648.0f), std::nullopt);
    EXPECT_EQ(ValueCastTo<int>::From(NAN), std::nullopt);
    EXPECT_EQ(ValueCastTo<std::int64_t>::From(-0x1p63), INT64_MIN);
    EXPECT_EQ(ValueCastTo<float>::From(1e300), std::nullopt);
    EXPECT_EQ(ValueCastTo<float>::From(Pen::Last), 200.0f);
    EXPECT_EQ(ValueCastTo<std::int8_t>::From(Pen::Last), std::nullopt);
    EXPECT_EQ(ValueCastTo<Pen>::From(200), Pen::Last);
    // 256 is one more than the uint8_t under Pen can hold.
    EXPECT_EQ(ValueCastTo<Pen>::From(256), std::nullopt);
}

} // namespace
