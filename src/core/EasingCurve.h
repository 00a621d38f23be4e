#pragma once

#include "engine/base/Math.h"

#include <cmath>
#include <numbers>

/// Easing for movements that a routine steps itself.
struct EasingCurve {
    /// Slow at both ends. `val` is not clamped: past 1 the point turns back toward the start.
    static Vec3 EaseInOutSine(Vec3 start, Vec3 end, float val)
    {
        return start - (end - start) * 0.5f * (std::cos(val * std::numbers::pi_v<float>) - 1);
    }
};
