/*
 * Keeps one taken depth per column of cells, puts a rectangle at the leftmost of the shallowest
 * spots, then deepens the columns it covers.
 */
#include "engine/render/Skyline.h"

#include <algorithm>

namespace {
constexpr int CellWidth = 4;
}

Skyline::Skyline(const PixelRect& area) : m_area(area), m_depths(static_cast<size_t>(area.width / CellWidth)) {}

std::optional<PixelRect> Skyline::Place(int width, int height)
{
    const int cells = (width + CellWidth - 1) / CellWidth;
    const int columns = static_cast<int>(m_depths.size());
    const int* depths = m_depths.data();
    int bestColumn = -1;
    // One past the deepest top that still fits: in an area 100 high, a height of 30 gives 71, so a
    // depth of 70 passes.
    int bestDepth = m_area.height - height + 1;
    for (int column = 0; column + cells <= columns; ++column) {
        // Starting further right in a level run cannot give a smaller depth, so the run's first
        // column stands for all of it.
        const bool startsStep = column == 0 || depths[column] != depths[column - 1];
        if (!startsStep || depths[column] >= bestDepth)
            continue;
        const int depth = *std::max_element(depths + column, depths + column + cells);
        if (depth < bestDepth) {
            bestDepth = depth;
            bestColumn = column;
        }
    }
    if (bestColumn < 0)
        return std::nullopt;
    std::fill_n(m_depths.begin() + bestColumn, cells, bestDepth + height);
    return PixelRect{m_area.x + bestColumn * CellWidth, m_area.y + bestDepth, width, height};
}

void Skyline::Clear()
{
    std::ranges::fill(m_depths, 0);
}
