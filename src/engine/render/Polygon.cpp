/*
 * Cuts a textured quad down with half-planes. The constructor lays four corners in order round the
 * rectangle, and Keep walks that ring, so the texture coordinates of new corners follow from their
 * neighbours'. KeepInside makes four such cuts, and Transform moves the positions while leaving
 * the texture alone.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <utility>

Polygon::Polygon(const Rect& rect, const Rect& uv)
{
    m_corners[0] = {rect.min, uv.min};
    m_corners[1] = {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}};
    m_corners[2] = {rect.max, uv.max};
    m_corners[3] = {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}};
}

void Polygon::Keep(const HalfPlane& side)
{
    std::array<Corner, MostCorners> whole;
    const std::size_t count = std::exchange(m_count, 0);
    std::copy_n(m_corners.begin(), count, whole.begin());
    // One pass may write two corners, hence the test for two free places.
    for (std::size_t index = 0; index < count && m_count + 2 <= MostCorners; ++index) {
        const Corner& from = whole[index];
        const Corner& to = whole[(index + 1) % count];
        const float fromDistance = side.Distance(from.position);
        const float toDistance = side.Distance(to.position);
        if (fromDistance >= 0)
            m_corners[m_count++] = from;
        if (fromDistance * toDistance < 0) {
            // With distances 3 and -1 the share is 3 / 4, so the new corner lies three quarters of
            // the way along the edge.
            const float share = fromDistance / (fromDistance - toDistance);
            m_corners[m_count++] = {Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)};
        }
    }
}

void Polygon::KeepInside(const Rect& rect)
{
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return rect.Contains(corner.position); }))
        return;
    Keep({{1, 0}, rect.min});
    Keep({{0, 1}, rect.min});
    Keep({{-1, 0}, rect.max});
    Keep({{0, -1}, rect.max});
}

void Polygon::Transform(const Affine& transform)
{
    for (Corner& corner : std::span(m_corners.data(), m_count))
        corner.position = transform.Apply(corner.position);
}
