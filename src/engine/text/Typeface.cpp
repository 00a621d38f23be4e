#include "engine/text/Typeface.h"

#include <cairo.h>
#include <cmath>
#include <map>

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

const Raster& Typeface::GetGlyph(Atlas& atlas, uint32_t glyph, float size, float outline, int phase) const
{
    const auto sizeSteps = static_cast<uint64_t>(std::ceil(size * StepsPerPixel));
    const auto outlineSteps = static_cast<uint64_t>(std::ceil(outline * StepsPerPixel));
    const RasterKey key{m_source | glyph, sizeSteps << 32 | outlineSteps << 8 | static_cast<uint64_t>(phase)};
    if (const Raster* raster = atlas.Find(key))
        return *raster;

    Bitmap scratch(1, 1);
    const Bitmap::Pen tracer = scratch.OpenPen();
    SelectFont(tracer.get(), m_face.get(), static_cast<double>(sizeSteps) / StepsPerPixel);
    const cairo_glyph_t placed{glyph, static_cast<double>(phase) / Phases, 0};
    cairo_glyph_path(tracer.get(), &placed, 1);
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_extents(tracer.get(), &left, &top, &right, &bottom);

    const double growth = static_cast<double>(outlineSteps) / StepsPerPixel;
    const int margin = static_cast<int>(std::ceil(growth)) + 1;
    const int originX = static_cast<int>(std::floor(left)) - margin;
    const int originY = static_cast<int>(std::floor(top)) - margin;
    Bitmap bitmap(static_cast<int>(std::ceil(right)) + margin - originX,
                  static_cast<int>(std::ceil(bottom)) + margin - originY);
    const Bitmap::Pen pen = bitmap.OpenPen();
    cairo_translate(pen.get(), -originX, -originY);
    cairo_path_t* path = cairo_copy_path(tracer.get());
    cairo_append_path(pen.get(), path);
    cairo_path_destroy(path);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_fill_preserve(pen.get());
    if (growth > 0) {
        cairo_set_line_width(pen.get(), 2 * growth);
        cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen.get());
    }
    return atlas.Add(key, bitmap, originX, originY);
}
