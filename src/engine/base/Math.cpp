/*
 * Measures overlap by projecting both shapes onto side directions and keeping the smallest shared
 * length.
 */
#include "engine/base/Math.h"

#include <limits>

float OverlapDepth(const Quad& shape, const Rect& area)
{
    const Quad box{area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}};
    const auto span = [](const Quad& points, Vec2 axis) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const Vec2 point : points) {
            low = std::min(low, glm::dot(point, axis));
            high = std::max(high, glm::dot(point, axis));
        }
        return std::pair{low, high};
    };
    float depth = std::numeric_limits<float>::max();
    for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, shape[1] - shape[0], shape[3] - shape[0]}) {
        // A side of no length has no direction to normalize, so a collapsed shape counts as not
        // overlapping.
        if (glm::dot(side, side) == 0)
            return 0;
        const Vec2 axis = glm::normalize(side);
        const auto [lowShape, highShape] = span(shape, axis);
        const auto [lowBox, highBox] = span(box, axis);
        // Spans 0 to 4 and 3 to 9 give 4 - 3 = 1; 0 to 2 and 5 to 9 give -3, a gap.
        depth = std::min(depth, std::min(highShape, highBox) - std::max(lowShape, lowBox));
    }
    return depth;
}
