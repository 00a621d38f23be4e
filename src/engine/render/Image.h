#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/RasterKey.h"
#include "engine/render/Sprite.h"

enum class Shade;

/// A picture or a plain colour, on the farm or in the interface. Without a size of its own it takes its picture's.
/// One that was given a colour and never a picture is a plain rectangle; one whose picture is none draws nothing.
class Image : public Graphic {
public:
    enum class Mode { Automatic, Stretch, Fit, Slice, Tile };
    enum class FillOrigin { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);
    void SetNativeSize();
    void SetMode(Mode mode) { Change(m_mode, mode); }

    /// The share that is drawn, from 0 to 1.
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }
    void SetFillOrigin(FillOrigin origin) { Change(m_fillOrigin, origin); }
    /// Shifts a tiled picture, in tiles.
    Vec2 GetScrollOffset() const { return m_scrollOffset; }
    void SetScrollOffset(Vec2 offset) { Change(m_scrollOffset, offset); }
    bool IsGrey() const { return m_isGrey; }
    void SetGrey(bool grey) { Change(m_isGrey, grey); }
    /// Where a band of light stands on its way across the picture, from 0 to 1. At either end there is none.
    float GetShine() const { return m_shine; }
    void SetShine(float progress) { Change(m_shine, progress); }
    /// Leaves that node's rectangle out of a plain colour; null closes the hole.
    void SetHole(Node* hole)
    {
        m_hole = hole;
        Repaint();
    }

    void Configure(const Attributes& attributes) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter) override;
    /// One with a hole depends on where another node is.
    bool PaintsAlike() const override { return !m_hole; }

private:
    template <typename T>
    void Change(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            Repaint();
        }
    }

    Rect GetPaintedRect() const;
    void PaintFilled(Painter& painter, const Rect& rect, Color color) const;
    void PaintShape(Painter& painter, const Rect& rect, Color color) const;
    /// `hint` is for the image's own picture, which it draws every frame.
    void PaintPicture(Painter& painter, const Sprite& sprite, const Rect& rect, Shade shade, Color color,
                      RasterHint* hint = nullptr) const;
    void PaintAroundHole(Painter& painter, const Rect& rect, Color color) const;
    void PaintShine(Painter& painter, const Rect& rect, float opacity) const;

    Sprite m_sprite;
    Sprite m_holeSprite;
    Mode m_mode = Mode::Automatic;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    float m_pictureScale = 1;
    float m_fillAmount = 1;
    Vec2 m_scrollOffset{0};
    float m_shine = 0;
    bool m_isGrey = false;
    bool m_isAdditive = false;
    bool m_isPlain = true;
    Ref<Node> m_hole;
    mutable RasterHint m_rasterHint;
};
