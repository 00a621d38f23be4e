#pragma once

#include "engine/input/Input.h"

/// Lets the finger carry a unit of the interface about, by this node's rectangle.
class UnitDragHandler : public Component, public DragHandler {
public:
    /// True when the unit is picked up, false when it is put down.
    Signal<bool> EventDrag;

    /// The unit is kept within its parent's rectangle.
    void Initialize(Node* unit) { m_unit = unit; }

    void OnBeginDrag(const PointerEvent&) override { EventDrag.Send(true); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { EventDrag.Send(false); }

private:
    Ref<Node> m_unit;
};
