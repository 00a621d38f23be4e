#pragma once

#include "engine/base/Math.h"

#include <array>
#include <span>

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 normal{0};
    Vec2 point{0};

    float Distance(Vec2 position) const { return glm::dot(position - point, normal); }
};

/// A textured rectangle, and what is left of it after a few straight cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };
    /// Each cut adds at most one corner.
    static constexpr std::size_t MostCorners = 16;

    Polygon(const Rect& rect, const Rect& uv);

    std::span<const Corner> Corners() const { return {m_corners.data(), m_count}; }
    void Keep(const HalfPlane& side);
    void KeepInside(const Rect& rect);
    void Transform(const Affine& transform);

private:
    std::array<Corner, MostCorners> m_corners;
    std::size_t m_count = 4;
};
