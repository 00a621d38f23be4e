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

    /// Sizes are in pixels. With an outline, the raster is the glyph grown by that much.
    struct Glyph {
        uint32_t index = 0;
        float size = 0;
        float outline = 0;
        int phase = 0;
    };
    /// What drawing a glyph on another thread hands over.
    struct Drawing {
        InkedBitmap bitmap;
        int originX = 0;
        int originY = 0;
    };

    /// The one Typeface of a Cairo face. It lasts as long as the program.
    static const Typeface& Of(_cairo_font_face* face);
    explicit Typeface(_cairo_font_face* face);

    const Raster& GetGlyph(Atlas& atlas, const Glyph& glyph) const;
    /// Null until that glyph has been added.
    const Raster* FindGlyph(Atlas& atlas, const Glyph& glyph, RasterHint* hint = nullptr) const
    {
        return atlas.Find(KeyFor(glyph), hint);
    }
    /// Glyphs that share a key share a raster.
    RasterKey KeyFor(const Glyph& glyph) const;
    /// Several threads may draw glyphs at once: what they share of the fonts is taken up under a lock.
    Drawing Draw(const Glyph& glyph) const;
    const Raster& AddGlyph(Atlas& atlas, const Glyph& glyph, const Drawing& drawing) const;

private:
    std::shared_ptr<_cairo_font_face> m_face;
    uint64_t m_source = RasterKey::NewSource();
};
