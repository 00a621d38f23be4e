#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>

class Painter;
struct KeptPainting;

/// The one thing that a node draws, inside its rectangle.
class Graphic : public Component {
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(Color color)
    {
        if (color != m_color) {
            m_color = color;
            Repaint();
        }
    }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    /// The size that the content would like, for layouts and for rectangles that follow their content.
    /// Call the node's InvalidateLayout when it changes.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// Whether a crowded layout may give it less than its preferred width.
    virtual bool CanShrink() const { return false; }

    /// What Paint may cover, in the node's units. Where that is off screen, Paint is not called.
    virtual Rect PaintBounds() const { return GetNode()->GetRect(); }
    virtual void Paint(Painter& painter) = 0;
    /// Whether Paint draws the same whenever the revision, the node's rectangle and where it goes are the same, so
    /// that a frame may send again what an earlier frame painted.
    virtual bool PaintsAlike() const { return false; }
    /// Changes with everything else that Paint reads.
    virtual uint64_t GetRevision() const { return m_revision; }
    /// Ask for the memory of what it painted last, and then for what that holds, without waiting for either.
    void PrefetchKept() const;
    void PrefetchKeptContents() const;

protected:
    /// Each change to what Paint reads, other than the node's place, size and opacity, calls this.
    void Repaint() { ++m_revision; }

    void OnAttach() override
    {
        GetNode()->MakeRect();
        GetNode()->m_graphic = this;
    }

private:
    friend class Painter;

    Color m_color;
    uint64_t m_revision = 0;
    /// What the last frames painted, made when Painter first sees it; shared only so that it may be declared here.
    std::shared_ptr<KeptPainting> m_kept;
};
