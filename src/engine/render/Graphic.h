#pragma once

#include "engine/scene/Node.h"

class Painter;

/// The one thing that a node draws, inside its rectangle.
class Graphic : public Component {
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// The size that the content would like, for layouts and for rectangles that follow their content.
    /// Call the node's InvalidateLayout when it changes.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// Whether a crowded layout may give it less than its preferred width.
    virtual bool CanShrink() const { return false; }

    /// What Paint may cover, in the node's units. Where that is off screen, Paint is not called.
    virtual Rect PaintBounds() const { return GetNode()->GetRect(); }
    virtual void Paint(Painter& painter) = 0;

protected:
    void OnAttach() override
    {
        GetNode()->MakeRect();
        GetNode()->m_graphic = this;
    }

private:
    Color m_color;
};
