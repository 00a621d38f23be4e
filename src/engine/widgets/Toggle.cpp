/*
 * Keeps one on/off state and mirrors it in the active flags of two node lists; SetOn tells
 * listeners, SetOnWithoutNotice does not.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(Toggle);

void Toggle::Configure(const Attributes& attributes)
{
    Button::Configure(attributes);
    attributes.Read("on", m_isOn);
}

void Toggle::OnCreate()
{
    Button::OnCreate();
    // SetOn would return early for an unchanged state and leave the nodes as the scene made them.
    SetOnWithoutNotice(m_isOn);
}

void Toggle::SetOn(bool on)
{
    if (on == m_isOn)
        return;
    SetOnWithoutNotice(on);
    OnValueChanged.Send(on);
}

void Toggle::SetOnWithoutNotice(bool on)
{
    m_isOn = on;
    for (Node* node : m_on)
        node->SetActive(on);
    for (Node* node : m_off)
        node->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    // Switched before the base class handles the click, so what that sets off sees the new state.
    if (IsInteractable())
        SetOn(!m_isOn);
    Button::OnPointerClick(event);
}
