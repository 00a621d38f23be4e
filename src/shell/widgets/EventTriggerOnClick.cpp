/*
 * Passes a click on to the listeners while its node is a touch target.
 */
#include "shell/widgets/EventTriggerOnClick.h"

REGISTER_COMPONENT(EventTriggerOnClick);

void EventTriggerOnClick::OnAttach()
{
    GetNode()->MakeRect();
    SetCollider(true);
}

void EventTriggerOnClick::OnPointerClick(const PointerEvent&)
{
    if (GetNode()->IsTouchTarget())
        m_callback.Send();
}
