/*
 * Moves the unit to the finger, with its position clamped to the parent's world rectangle; without
 * a unit nothing moves.
 */
#include "ui/collection/UnitDragHandler.h"

#include "engine/render/Camera.h"

REGISTER_COMPONENT(UnitDragHandler);

void UnitDragHandler::OnDrag(const PointerEvent& event)
{
    if (!m_unit)
        return;
    const Vec2 finger = View::Of(Layer::Interface).ScreenToWorld(event.position);
    const Rect moveArea = m_unit->GetParent()->GetWorldRect();
    m_unit->SetPosition(glm::clamp(finger, moveArea.min, moveArea.max));
}
