#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <vector>

namespace {

/// A bitmap drawn in text, a row a line: '#' is opaque, '+' half clear and '.' clear.
Bitmap FromRows(const std::vector<std::string_view>& rows)
{
    const auto pixelFor = [](char mark) -> uint32_t { return mark == '#' ? 0xFF336699 : mark == '+' ? 0x80112233 : 0; };
    Bitmap bitmap(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            bitmap.GetPixels()[static_cast<size_t>(y * bitmap.GetWidth() + x)] = pixelFor(rows[y][x]);
    return bitmap;
}

} // namespace

TEST(Bitmap, FindsTheLargerSolidRectangleThroughItsMiddleByRowsOrByColumns)
{
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        std::tuple<int, int, int, int> solid; // x, y, width, height
    };
    const Case cases[] = {
        {"all solid", {"####", "####", "####"}, {0, 0, 4, 3}},
        {"a clear middle", {"###", "#.#", "###"}, {0, 0, 0, 0}},
        {"a wide bar wins over a tall one", {"..#..", "#####", "#####", "..#..", "..#.."}, {0, 1, 5, 2}},
        {"a tall bar wins over a wide one", {".###.", ".###.", "#####", ".###.", ".###."}, {1, 0, 3, 5}},
        // Down the middle column all rows are solid; each row reaches a different way out from it, so the columns
        // that every row reaches are those of the narrowest on each side.
        {"each row limits the columns", {"..###..", ".######", "#######", "####...", "+######"}, {2, 0, 2, 5}},
        {"a half-clear pixel is not solid", {"###", "#+#", "###"}, {0, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        const PixelRect solid = FromRows(test.rows).FindSolid();
        EXPECT_EQ((std::tuple{solid.x, solid.y, solid.width, solid.height}), test.solid) << test.what;
    }
}
