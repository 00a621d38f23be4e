/*
 * Draws a sprite or a flat colour in a node's rectangle, whole or in part. Paint settles the
 * rectangle, then goes straight to PaintShape or through PaintFilled, which calls PaintShape under
 * cuts of the painter; PaintShape picks picture, hole or plain fill and lays the shine on top. The
 * cuts stack and end with their scope. Changes to what is painted must raise the revision, since
 * the painter may send a kept painting again.
 */
#include "engine/render/Image.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Attributes.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(Image);

namespace {

// Keeps a tiny or zero picture scale from dividing by zero and from filling the rectangle with
// countless tiles.
constexpr float SmallestTile = 2;
/// The stripes of the shine, as shares of its way.
struct Stripe {
    float from, to, opacity;
};
constexpr Stripe ShineStripes[] = {{-0.22f, -0.18f, 0.3f}, {-0.15f, 0, 0.45f}};
constexpr float ShineLength = 0.22f;
constexpr Vec2 ShineDirection{0.92f, -0.39f};

/// The four lines that cut one axis into three slices.
using Slices = std::array<float, 4>;

Slices Slice(float min, float max, float firstBorder, float lastBorder)
{
    return {min, min + firstBorder, std::max(min + firstBorder, max - lastBorder), max};
}

/// Borders that leave no middle are stretched from the line where they meet.
Slices SliceShares(float size, float firstBorder, float lastBorder)
{
    Slices shares = Slice(0, 1, firstBorder / size, lastBorder / size);
    // The painter skips an empty part, so a sliver is kept for the middle slice to stretch.
    shares[2] = std::max(shares[2], shares[1] + 0.0001f);
    return shares;
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& rect, float scale, Shade shade, Color color,
                 RasterHint* hint)
{
    const Insets border = sprite.Border();
    const Vec2 native = sprite.NativeSize();
    // Asked for before the scale is shrunk below, so the raster's size does not follow the
    // rectangle's.
    const Raster& raster = painter.GetRaster(sprite, native * scale, shade, hint);

    // Borders shrink alike on both axes until they fit: 40 units of them in a width of 20 give a
    // scale of at most 0.5. The tiny minimum avoids dividing by zero on an axis without borders.
    const Vec2 room = rect.Size() / glm::max(border.Total(), Vec2{0.001f});
    scale = std::min({scale, room.x, room.y});
    // Told of the whole rectangle before the pieces are drawn, since a piece alone may not hide
    // the screen even where all nine together do.
    painter.Cover(raster, rect, color);
    const Slices columns = Slice(rect.min.x, rect.max.x, border.left * scale, border.right * scale);
    const Slices rows = Slice(rect.min.y, rect.max.y, border.bottom * scale, border.top * scale);
    const Slices across = SliceShares(native.x, border.left, border.right);
    const Slices up = SliceShares(native.y, border.bottom, border.top);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x)
            painter.Draw(raster, {{columns[x], rows[y]}, {columns[x + 1], rows[y + 1]}}, color,
                         {{across[x], up[y]}, {across[x + 1], up[y + 1]}});
    }
}

/// Tiles start from the top left corner.
void PaintTiled(Painter& painter, const Raster& raster, const Rect& rect, Vec2 tileSize, Vec2 scroll, Color color)
{
    painter.Cover(raster, rect, color);
    const Rect visible = rect.Intersection(painter.VisibleArea());
    const Vec2 origin = Vec2{rect.min.x, rect.max.y} - glm::fract(scroll) * tileSize;
    // Rows count upwards from the top edge, so those inside are negative: a height of 100 in tiles
    // of 40, unscrolled and all visible, takes rows -3 to -1.
    const glm::ivec2 first = glm::floor((visible.min - origin) / tileSize);
    const glm::ivec2 end = glm::ceil((visible.max - origin) / tileSize);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect tile{origin + Vec2{x, y} * tileSize, origin + Vec2{x + 1, y + 1} * tileSize};
            // An edge tile is trimmed along with its share of the picture: half a tile shows half
            // the picture, not a squeezed whole.
            const Rect shown = tile.Intersection(rect);
            painter.Draw(raster, shown, color,
                         {(shown.min - tile.min) / tile.Size(), (shown.max - tile.min) / tile.Size()});
        }
    }
}

} // namespace

void Image::SetSprite(Sprite sprite)
{
    const bool changesSize = sprite.NativeSize() != m_sprite.NativeSize();
    m_sprite = std::move(sprite);
    m_isPlain = false;
    Repaint();
    if (changesSize && GetNode())
        GetNode()->InvalidateLayout();
}

void Image::SetNativeSize()
{
    if (m_sprite)
        GetNode()->SetSize(m_sprite.NativeSize());
}

void Image::Configure(const Attributes& attributes)
{
    // The reads below write fields directly, past Change, so the revision is raised here.
    Repaint();
    attributes.Read("sprite", m_sprite);
    m_isPlain = attributes.Has("color") && !attributes.Has("sprite");
    SetColor(attributes.Get("color", GetColor()));
    attributes.ReadChoice(
        "mode", m_mode, {{"stretch", Mode::Stretch}, {"fit", Mode::Fit}, {"slice", Mode::Slice}, {"tile", Mode::Tile}});
    attributes.Read("pictureScale", m_pictureScale);
    attributes.Read("scrollOffset", m_scrollOffset);
    SetFillAmount(attributes.Get("fillAmount", m_fillAmount));
    attributes.ReadChoice("fillFrom", m_fillOrigin,
                          {{"left", FillOrigin::Left},
                           {"right", FillOrigin::Right},
                           {"bottom", FillOrigin::Bottom},
                           {"top", FillOrigin::Top},
                           {"clockwise", FillOrigin::Clockwise},
                           {"anticlockwise", FillOrigin::Anticlockwise}});
    attributes.Read("grey", m_isGrey);
    attributes.Read("additive", m_isAdditive);
    attributes.Read("holeSprite", m_holeSprite);
}

float Image::PreferredWidth() const
{
    return m_sprite.NativeSize().x;
}

float Image::PreferredHeight(float) const
{
    return m_sprite.NativeSize().y;
}

void Image::Paint(Painter& painter)
{
    const Rect rect = GetPaintedRect();
    if ((!m_sprite && !m_isPlain) || rect.IsEmpty() || m_fillAmount <= 0)
        return;
    painter.SetAdditive(m_isAdditive);
    if (m_fillAmount < 1)
        PaintFilled(painter, rect, GetColor());
    else
        PaintShape(painter, rect, GetColor());
}

Rect Image::GetPaintedRect() const
{
    const Rect rect = GetNode()->GetRect();
    if (m_mode != Mode::Fit || !m_sprite)
        return rect;
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 has room for 4 and 2, so it is
    // drawn 100 by 100 in the centre.
    const Vec2 room = rect.Size() / m_sprite.NativeSize();
    const Vec2 half = m_sprite.NativeSize() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::PaintFilled(Painter& painter, const Rect& rect, Color color) const
{
    const auto paintBehind = [&](const HalfPlane& edge) {
        const Painter::Cut cut(painter, edge);
        PaintShape(painter, rect, color);
    };
    // Both axes are scaled, but only the one along the edge's normal counts: at 0.25 of a width of
    // 200 the left fill ends 50 units in.
    const Vec2 filled = rect.Size() * m_fillAmount;
    switch (m_fillOrigin) {
    case FillOrigin::Left:
        return paintBehind({{-1, 0}, rect.min + filled});
    case FillOrigin::Right:
        return paintBehind({{1, 0}, rect.max - filled});
    case FillOrigin::Bottom:
        return paintBehind({{0, -1}, rect.min + filled});
    case FillOrigin::Top:
        return paintBehind({{0, 1}, rect.max - filled});
    case FillOrigin::Clockwise:
    case FillOrigin::Anticlockwise:
        break;
    }

    // A sector is painted as the half that the hand has passed, if any, and the wedge of the half that it is in.
    const float side = m_fillOrigin == FillOrigin::Clockwise ? 1 : -1;
    const bool isPastHalf = m_fillAmount > 0.5f;
    // Painted before the next cut is in force, which would leave nothing of this half.
    if (isPastHalf)
        paintBehind({{side, 0}, rect.Center()});
    // Two half planes cannot bound more than half a turn, so the wedge is cut within one half.
    // Clockwise at 0.75, the right half is done, and the left half is cut with an edge normal of
    // (0, -1), which leaves its lower part.
    const Painter::Cut half(painter, {{isPastHalf ? -side : side, 0}, rect.Center()});
    const float angle = m_fillAmount * 2 * std::numbers::pi_v<float>;
    paintBehind({{-std::cos(angle) * side, std::sin(angle)}, rect.Center()});
}

void Image::PaintShape(Painter& painter, const Rect& rect, Color color) const
{
    if (m_sprite)
        PaintPicture(painter, m_sprite, rect, m_isGrey ? Shade::Grey : Shade::Plain, color, &m_rasterHint);
    else if (m_hole && m_hole->IsActiveInHierarchy())
        PaintAroundHole(painter, rect, color);
    else
        painter.FillRect(rect, color);
    // Still under the cuts of a partial fill, so the light stays within what is filled.
    if (m_shine > 0 && m_shine < 1)
        PaintShine(painter, rect, color.a);
}

void Image::PaintPicture(Painter& painter, const Sprite& sprite, const Rect& rect, Shade shade, Color color,
                         RasterHint* hint) const
{
    const bool isSliced = (m_mode == Mode::Automatic || m_mode == Mode::Slice) && sprite.Border().Total() != Vec2{0};
    if (isSliced) {
        PaintSliced(painter, sprite, rect, m_pictureScale, shade, color, hint);
    } else if (m_mode == Mode::Tile) {
        const Vec2 tileSize = glm::max(sprite.NativeSize() * m_pictureScale, Vec2{SmallestTile});
        PaintTiled(painter, painter.GetRaster(sprite, tileSize, shade, hint), rect, tileSize, m_scrollOffset, color);
    } else {
        painter.Draw(painter.GetRaster(sprite, rect.Size(), shade, hint), rect, color);
    }
}

void Image::PaintAroundHole(Painter& painter, const Rect& rect, Color color) const
{
    const Affine toScreen = View::Of(GetNode()->GetLayer()).WorldToScreenMatrix() * GetNode()->LocalToWorld();
    const Rect hole = toScreen.Inverse().Bounds(ScreenRectOf(*m_hole));
    // Clamping leaves an empty gap at the edge when the hole is outside, and the four strips then
    // cover the whole rectangle.
    const Rect gap{glm::clamp(hole.min, rect.min, rect.max), glm::clamp(hole.max, rect.min, rect.max)};
    painter.FillRect({rect.min, {rect.max.x, gap.min.y}}, color);
    painter.FillRect({{rect.min.x, gap.max.y}, rect.max}, color);
    painter.FillRect({{rect.min.x, gap.min.y}, {gap.min.x, gap.max.y}}, color);
    painter.FillRect({{gap.max.x, gap.min.y}, {rect.max.x, gap.max.y}}, color);
    if (m_holeSprite && !gap.IsEmpty())
        PaintPicture(painter, m_holeSprite, hole, Shade::Stencil, color);
}

void Image::PaintShine(Painter& painter, const Rect& rect, float opacity) const
{
    const Vec2 topLeft{rect.min.x, rect.max.y};
    // The rectangle's extent along the shine's direction: 100 by 100 gives 0.92 * 100 + 0.39 * 100
    // = 131, which sweeps from the top left corner to the bottom right.
    const Vec2 way = ShineDirection * glm::dot(glm::abs(ShineDirection), rect.Size());
    // Runs on to 1.22 so that the stripes have left at the end; at 0.5 the front is at 0.61, and
    // the brighter stripe reaches from 0.46 to 0.61.
    const float front = m_shine * (1 + ShineLength);
    for (const Stripe& stripe : ShineStripes) {
        const Painter::Cut behind(painter, {ShineDirection, topLeft + way * (front + stripe.from)});
        const Painter::Cut ahead(painter, {-ShineDirection, topLeft + way * (front + stripe.to)});
        const Color light = Color::White().WithAlpha(stripe.opacity * opacity);
        if (m_sprite)
            PaintPicture(painter, m_sprite, rect, Shade::Silhouette, light);
        else
            painter.FillRect(rect, light);
    }
}
