#pragma once

#include "engine/input/Input.h"

/// A clipped window onto its first child, moved by dragging and by the wheel. It never deactivates what is out of view.
class ScrollView : public Component, public DragHandler {
public:
    Signal<> OnScrolled;

    Node* GetContent() const { return GetNode()->GetChild(0); }

    /// How far the view is from the content's top left, in canvas units: x to the right, y downward.
    Vec2 GetOffset() const { return m_offset; }
    /// Brings the layout up to date, and stops at the content's ends.
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    /// 1 at the top and 0 at the bottom.
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    /// Puts a node of the content at the start of the view (0), in its middle (0.5) or at its end (1).
    void ScrollTo(const Node& item, float place = 0);

    /// For a move to `offset` that is about to start: what the view will show on the way and there is drawn ahead.
    /// A fling asks by itself, and so does a touch, for what lies on either side.
    void LookAhead(Vec2 offset);

    /// How fast it glides, in the units of the offset a second.
    Vec2 GetVelocity() const { return m_velocity; }
    void SetInertia(bool inertia) { m_hasInertia = inertia; }
    void StopMovement() { m_velocity = {}; }

    void Configure(const Attributes& attributes) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void MoveTo(Vec2 offset);
    /// Draws ahead the views most of a view away on either side, where a finger may take it.
    void LookAround();
    /// Where the content stands when the view is at `offset`.
    Vec2 ContentPositionAt(Vec2 offset) const;
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2{0}, MaxOffset()); }

    /// 1 for each axis that scrolls.
    Vec2 m_axes{0, 1};
    Vec2 m_offset{0}, m_velocity{0}, m_draggedOffset{0}, m_lastFrameOffset{0};
    bool m_hasInertia = true;
    bool m_isDragged = false;
};
