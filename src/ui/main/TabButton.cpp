/*
 * Switches a tab's selected, raised and locked looks.
 */
#include "ui/main/TabButton.h"

REGISTER_COMPONENT(TabButton);

namespace {
// A fixed height, not an offset: an icon resting at 10 rises to 24, not 34.
constexpr float RaisedIconHeight = 24;
} // namespace

void TabButton::OnCreate()
{
    Button::OnCreate();
    // Taken before anything moves the icon, since lowering returns to it.
    m_iconRest = m_transformIcon->GetAnchoredPosition();
}

void TabButton::SetTabOnClickState(bool isOn)
{
    SetIconUpDown(isOn);
    m_selection->SetActive(isOn);
}

void TabButton::SetIconUpDown(bool isUp)
{
    m_transformIcon->SetAnchoredPosition(isUp ? Vec2{m_iconRest.x, RaisedIconHeight} : m_iconRest);
}

void TabButton::SetTabLockState(bool isUnlock)
{
    SetInteractable(isUnlock);
    m_transformLock->SetActive(!isUnlock);
}
