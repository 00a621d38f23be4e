#pragma once

#include "engine/base/Math.h"

#include <vector>

/// A Catmull-Rom curve through some points, measured so that it can be travelled at even speed.
class Spline {
public:
    /// There must be at least one.
    explicit Spline(const std::vector<Vec2>& points);

    /// The place after a share of the whole length.
    Vec2 PositionAt(float share) const;
    int PointCount() const;
    /// The share of the whole length at which one of the given points lies.
    float ShareOfPoint(int index) const;

private:
    std::vector<Vec2> m_samples;
    std::vector<float> m_shares;
};
