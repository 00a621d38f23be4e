#pragma once

#include "engine/render/Atlas.h"

#include <cstdint>
#include <memory>

struct _cairo_font_face;

/// One font file, whose glyphs go into the atlas one by one. A counter therefore needs its ten digits and no more.
class Typeface {
public:
    /// A glyph is rasterised at this many places between two pixels, which keeps the spacing even.
    static constexpr int Phases = 3;

    /// The one Typeface of a Cairo face. It lasts as long as the program.
    static const Typeface& Of(_cairo_font_face* face);
    explicit Typeface(_cairo_font_face* face);

    /// Sizes are in pixels. With an outline, the raster is the glyph grown by that much.
    const Raster& GetGlyph(Atlas& atlas, uint32_t glyph, float size, float outline, int phase) const;

private:
    std::shared_ptr<_cairo_font_face> m_face;
    uint64_t m_source = RasterKey::NewSource();
};
