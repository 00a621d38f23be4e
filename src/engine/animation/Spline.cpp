/*
 * Samples a curve through the points, then stores for each sample its share of the total length.
 * PositionAt searches those shares, so equal steps in share cover nearly equal distances however
 * unevenly the points are spaced.
 */
#include "engine/animation/Spline.h"

#include <algorithm>

namespace {

constexpr int SamplesPerSpan = 16;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t)
{
    const Vec2 linear = to - before;
    const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec2 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cube));
}

} // namespace

Spline::Spline(const std::vector<Vec2>& points)
{
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond either end the end point is repeated, as the first and last spans lack a neighbour.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int span = 0; span < last; ++span) {
        for (int step = 0; step < SamplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSpan;
            m_samples.push_back(CatmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), t));
        }
    }
    // The spans stop short of t = 1, so the last point is added here. Three points give 2 * 16 + 1
    // = 33 samples.
    m_samples.push_back(points.back());

    float length = 0;
    m_shares.push_back(0);
    for (size_t index = 1; index < m_samples.size(); ++index) {
        length += glm::distance(m_samples[index - 1], m_samples[index]);
        m_shares.push_back(length);
    }
    // When all points coincide the length is 0, and every share stays 0 instead of dividing by it.
    for (float& share : m_shares)
        share = length > 0 ? share / length : 0;
}

Vec2 Spline::PositionAt(float share) const
{
    share = Clamp01(share);
    // Finds the first sample beyond the share. The first entry is 0, so `next` is at least 1, and
    // the two shares around it differ, so the division below is never by 0.
    const size_t next = std::ranges::upper_bound(m_shares, share) - m_shares.begin();
    if (next == m_shares.size())
        return m_samples.back();
    const float within = (share - m_shares[next - 1]) / (m_shares[next] - m_shares[next - 1]);
    return Lerp(m_samples[next - 1], m_samples[next], within);
}

int Spline::PointCount() const
{
    // Undoes the sampling: 33 / 16 + 1 = 3, and a single sample gives 1.
    return static_cast<int>(m_samples.size()) / SamplesPerSpan + 1;
}

float Spline::ShareOfPoint(int index) const
{
    return m_shares[std::clamp(index, 0, PointCount() - 1) * SamplesPerSpan];
}
