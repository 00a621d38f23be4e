/*
 * Works on one block of premultiplied pixels stored row after row, so the pixel at x, y sits at y
 * * width + x. Pens let Cairo draw straight into that block, shading rewrites it in place, and the
 * searches read it to report which part holds ink or is wholly opaque. Because a pen points into
 * the vector's own memory, it relies on the bitmap keeping that memory for as long as the pen
 * lives.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cairo.h>

namespace {

// Alpha is the top byte, so a pixel is at least this value exactly when its alpha is 255, whatever
// its colour.
constexpr uint32_t OpaqueAlpha = 0xFF000000;
// Multiplying a byte by this repeats it in all four channels: 0x80 becomes 0x80808080.
constexpr uint32_t AllChannels = 0x01010101;
constexpr uint32_t ColourChannels = 0x00010101;

// The weights add up to 256, so the shift brings white back to 255, and pure red gives 255 * 77 >>
// 8 = 76. A weighted mean of premultiplied channels cannot exceed the alpha, so the result is
// still premultiplied.
uint32_t ToGrey(uint32_t pixel)
{
    const uint32_t red = (pixel >> 16) & 0xFF;
    const uint32_t green = (pixel >> 8) & 0xFF;
    const uint32_t blue = pixel & 0xFF;
    const uint32_t luma = (red * 77 + green * 150 + blue * 29) >> 8;
    return (pixel & OpaqueAlpha) | luma * ColourChannels;
}

} // namespace

Bitmap::Bitmap(int width, int height, uint32_t fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height))
{
    // The allocator's memory is zero already; filling it with zeros would touch every page here.
    if (fill != 0)
        std::ranges::fill(m_pixels, fill);
}

Bitmap::Pen Bitmap::OpenPen()
{
    return OpenPen(0, m_height);
}

Bitmap::Pen Bitmap::OpenPen(int top, int height)
{
    auto* const rows = reinterpret_cast<unsigned char*>(m_pixels.data() + static_cast<size_t>(top * m_width));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(rows, CAIRO_FORMAT_ARGB32, m_width, height,
                                                                   m_width * static_cast<int>(sizeof(uint32_t)));
    Pen pen(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives until the pen is destroyed.
    cairo_surface_destroy(surface);
    // With a top of 100, something drawn at y 130 lands on row 30 of the surface, which is row 130
    // of the bitmap.
    cairo_translate(pen.get(), 0, -top);
    return pen;
}

void Bitmap::Apply(Shade shade)
{
    if (shade == Shade::Plain)
        return;
    if (shade == Shade::Feathered)
        return ClearRim();
    for (uint32_t& pixel : m_pixels) {
        // Stencil and Silhouette keep only coverage, as premultiplied white: an alpha of 0x40
        // gives 0x40404040 for Silhouette and, inverted, 0xBFBFBFBF for Stencil.
        if (shade == Shade::Grey)
            pixel = ToGrey(pixel);
        else
            pixel = ((shade == Shade::Stencil ? ~pixel : pixel) >> 24) * AllChannels;
    }
}

bool Bitmap::IsOpaque() const
{
    // True for a bitmap without pixels as well.
    return std::ranges::all_of(m_pixels, [](uint32_t pixel) { return pixel >= OpaqueAlpha; });
}

PixelRect Bitmap::FindInk() const
{
    int left = m_width;
    int right = -1;
    int top = m_height;
    int bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* row = GetRow(y).data();
        int first = 0;
        while (first < m_width && row[first] == 0)
            ++first;
        if (first == m_width)
            continue;
        int last = m_width - 1;
        // Needs no bounds check, since the pixel at `first` is known to stop it.
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // `right` and `bottom` are inclusive, hence the 2: ink in columns 3 to 5 of 10 gives left 2
    // and width 7 - 2 = 5.
    return {left, top, std::min(right + 2, m_width) - left, std::min(bottom + 2, m_height) - top};
}

PixelRect Bitmap::FindSolid() const
{
    const int middleX = m_width / 2;
    const int middleY = m_height / 2;
    const auto isSolid = [this](int x, int y) { return m_pixels[static_cast<size_t>(y * m_width + x)] >= OpaqueAlpha; };
    if (m_pixels.empty() || !isSolid(middleX, middleY))
        return {};
    // Both ways read whole rows, from the middle out: a large picture's columns would each miss the cache at every
    // pixel.
    // By rows: the run through the middle row, then the rows above and below that are solid all along it.
    int left = middleX, right = middleX + 1;
    while (left > 0 && isSolid(left - 1, middleY))
        --left;
    while (right < m_width && isSolid(right, middleY))
        ++right;
    const auto isRowSolid = [&](int y) {
        const uint32_t* row = GetRow(y).data();
        return std::all_of(row + left, row + right, [](uint32_t pixel) { return pixel >= OpaqueAlpha; });
    };
    int top = middleY, bottom = middleY + 1;
    while (top > 0 && isRowSolid(top - 1))
        --top;
    while (bottom < m_height && isRowSolid(bottom))
        ++bottom;
    const PixelRect byRows{left, top, right - left, bottom - top};

    // By columns: the run through the middle column, then the columns to either side that are solid all down it,
    // which are those that every row of the run reaches from the middle.
    int columnTop = middleY, columnBottom = middleY + 1;
    while (columnTop > 0 && isSolid(middleX, columnTop - 1))
        --columnTop;
    while (columnBottom < m_height && isSolid(middleX, columnBottom))
        ++columnBottom;
    int columnLeft = 0, columnRight = m_width;
    // Each row can only narrow the span: one solid over columns 2 to 8 and another over 4 to 9
    // leave 4 to 8.
    for (int y = columnTop; y < columnBottom; ++y) {
        const uint32_t* row = GetRow(y).data();
        int x = middleX;
        while (x > columnLeft && row[x - 1] >= OpaqueAlpha)
            --x;
        columnLeft = x;
        x = middleX + 1;
        while (x < columnRight && row[x] >= OpaqueAlpha)
            ++x;
        columnRight = x;
    }
    const PixelRect byColumns{columnLeft, columnTop, columnRight - columnLeft, columnBottom - columnTop};
    // The larger of the two wins.
    return byRows.GetArea() >= byColumns.GetArea() ? byRows : byColumns;
}

// The area must be non-empty and lie inside the bitmap. A 3 by 2 area gives 5 by 4 pixels, with
// rows -1 and 2 clamped to copies of rows 0 and 1.
Bitmap Bitmap::CopyPadded(const PixelRect& area) const
{
    Bitmap padded(area.width + 2, area.height + 2);
    uint32_t* out = padded.m_pixels.data();
    for (int y = -1; y <= area.height; ++y) {
        const auto row = GetRow(area.y + std::clamp(y, 0, area.height - 1)).subspan(area.x, area.width);
        *out++ = row.front();
        out = std::copy_n(row.data(), row.size(), out);
        *out++ = row.back();
    }
    return padded;
}

bool Bitmap::SavePng(const std::filesystem::path& file)
{
    // The temporary pen lasts until the whole expression ends, which keeps its surface alive
    // during the write.
    return cairo_surface_write_to_png(cairo_get_target(OpenPen().get()), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Bitmap::ClearRim()
{
    constexpr int SmallestSideWithRim = 6;
    if (std::min(m_width, m_height) < SmallestSideWithRim)
        return;
    std::fill_n(m_pixels.begin(), m_width, 0);
    std::fill_n(m_pixels.rbegin(), m_width, 0);
    // Clears the last pixel of one row together with the first of the next, as they are neighbours
    // in memory. The two fills above cover the remaining corners.
    for (int rowStart = m_width; rowStart < m_width * m_height; rowStart += m_width)
        std::fill_n(m_pixels.begin() + rowStart - 1, 2, 0);
}

std::span<const uint32_t> Bitmap::GetRow(int y) const
{
    return GetPixels().subspan(static_cast<size_t>(y * m_width), m_width);
}
