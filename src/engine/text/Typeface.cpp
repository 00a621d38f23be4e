#include "engine/text/Typeface.h"

#include <cairo.h>
#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr float StepsPerPixel = 4;

void SelectFont(cairo_t* pen, cairo_font_face_t* face, double size)
{
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(pen, options);
    cairo_font_options_destroy(options);
    cairo_set_font_face(pen, face);
    cairo_set_font_size(pen, size);
}

} // namespace

const Typeface& Typeface::Of(cairo_font_face_t* face)
{
    static std::map<cairo_font_face_t*, Typeface> typefaces;
    return typefaces.try_emplace(face, face).first->second;
}

Typeface::Typeface(cairo_font_face_t* face) : m_face(cairo_font_face_reference(face), cairo_font_face_destroy) {}

RasterKey Typeface::KeyFor(const Glyph& glyph) const
{
    const auto sizeSteps = static_cast<uint64_t>(std::ceil(glyph.size * StepsPerPixel));
    const auto outlineSteps = static_cast<uint64_t>(std::ceil(glyph.outline * StepsPerPixel));
    return {m_source | glyph.index, sizeSteps << 32 | outlineSteps << 8 | static_cast<uint64_t>(glyph.phase)};
}

const Raster& Typeface::GetGlyph(Atlas& atlas, const Glyph& glyph) const
{
    if (const Raster* raster = FindGlyph(atlas, glyph))
        return *raster;
    return AddGlyph(atlas, glyph, Draw(glyph));
}

Typeface::Drawing Typeface::Draw(const Glyph& glyph) const
{
    const double size = std::ceil(glyph.size * StepsPerPixel) / StepsPerPixel;
    const double growth = std::ceil(glyph.outline * StepsPerPixel) / StepsPerPixel;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_t* path = nullptr;
    {
        // Glyphs are drawn on several threads at once, and every pen of one face and size shares one of Cairo's sized
        // fonts, which Cairo cannot make and let go of on two threads at once (it frees the font, or its glyph cache,
        // under the other thread's use): the outline is taken one thread at a time, and filling it, which needs no
        // font, is done without the lock.
        static std::mutex fonts;
        const std::scoped_lock lock(fonts);
        Bitmap scratch(1, 1);
        const Bitmap::Pen tracer = scratch.OpenPen();
        SelectFont(tracer.get(), m_face.get(), size);
        const cairo_glyph_t placed{glyph.index, static_cast<double>(glyph.phase) / Phases, 0};
        cairo_glyph_path(tracer.get(), &placed, 1);
        cairo_path_extents(tracer.get(), &left, &top, &right, &bottom);
        path = cairo_copy_path(tracer.get());
    }

    const int margin = static_cast<int>(std::ceil(growth)) + 1;
    const int originX = static_cast<int>(std::floor(left)) - margin;
    const int originY = static_cast<int>(std::floor(top)) - margin;
    Bitmap bitmap(static_cast<int>(std::ceil(right)) + margin - originX,
                  static_cast<int>(std::ceil(bottom)) + margin - originY);
    const Bitmap::Pen pen = bitmap.OpenPen();
    cairo_translate(pen.get(), -originX, -originY);
    cairo_append_path(pen.get(), path);
    cairo_path_destroy(path);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_fill_preserve(pen.get());
    if (growth > 0) {
        cairo_set_line_width(pen.get(), 2 * growth);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen.get());
    }
    return {InkedBitmap(bitmap), originX, originY};
}

const Raster& Typeface::AddGlyph(Atlas& atlas, const Glyph& glyph, const Drawing& drawing) const
{
    return atlas.Add(KeyFor(glyph), drawing.bitmap, drawing.originX, drawing.originY);
}
