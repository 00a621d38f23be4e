#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float CanvasUnitsPerWorldUnit = 100;

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: `t` outside 0 to 1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// A four-cornered shape, such as a turned rectangle, its corners in order round it.
using Quad = std::array<Vec2, 4>;

/// How far a convex four-cornered shape reaches into a rectangle: the least overlap along the directions that could
/// part them, so zero or less when they do not meet.
float OverlapDepth(const Quad& shape, const Rect& area);

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A mapping of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 half = glm::abs(xAxis) * (rect.Width() / 2) + glm::abs(yAxis) * (rect.Height() / 2);
        const Vec2 center = Apply(rect.Center());
        return {center - half, center + half};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A mapping that flattens the plane has none; it then sends everything to the origin.
    Affine Inverse() const
    {
        const float determinant = Determinant();
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};
