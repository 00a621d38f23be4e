#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <vector>

/// Packs rectangles into an area, each as near to the top as it fits.
class Skyline {
public:
    explicit Skyline(const PixelRect& area);

    std::optional<PixelRect> Place(int width, int height);
    void Clear();

private:
    PixelRect m_area;
    /// How far down each column of cells is taken.
    std::vector<int> m_depths;
};
