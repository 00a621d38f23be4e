#include "core/EasingCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(EasingCurve, SineIsSlowAtBothEndsAndTurnsBackPastTheEnd)
{
    const Vec3 start(100, -40, 2);
    const Vec3 end(300, 60, 2);
    const std::pair<float, Vec3> points[] = {
        {0, start},
        {0.5f, (start + end) * 0.5f},
        {1, end},
        {2, start},
        // A quarter of the time covers less than a quarter of the way, and a little past the end turns back.
        {0.25f, start + (end - start) * 0.1464466f},
        {1.1f, start + (end - start) * 0.9755283f},
    };
    for (const auto& [time, expected] : points) {
        const Vec3 point = EasingCurve::EaseInOutSine(start, end, time);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(point[axis], expected[axis], 1e-3f) << "at " << time;
    }
    EXPECT_EQ(EasingCurve::EaseInOutSine(end, end, 0.3f), end);
}

} // namespace
