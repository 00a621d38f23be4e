#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// A picture or a plain colour, on the farm or in the interface. Without a size of its own it takes its picture's.
/// One that was given a colour and never a picture is a plain rectangle; one whose picture is none draws nothing.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);
    void SetNativeSize();

    /// The share that is drawn, from 0 to 1.
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    /// Shifts a tiled picture, in tiles.
    Vec2 GetScrollOffset() const { return m_scrollOffset; }
    void SetScrollOffset(Vec2 offset) { m_scrollOffset = offset; }
    bool IsGrey() const { return m_isGrey; }
    void SetGrey(bool grey) { m_isGrey = grey; }
    /// Where a band of light stands on its way across the picture, from 0 to 1. At either end there is none.
    float GetShine() const { return m_shine; }
    void SetShine(float progress) { m_shine = progress; }
    /// Leaves that node's rectangle out of a plain colour; null closes the hole.
    void SetHole(Node* hole) { m_hole = hole; }

    void Configure(const Attributes& attributes) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter) override;

private:
    Sprite m_sprite;
    float m_fillAmount = 1;
    Vec2 m_scrollOffset{0};
    float m_shine = 0;
    bool m_isGrey = false;
    Ref<Node> m_hole;
};
