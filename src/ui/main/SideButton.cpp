/*
 * Sets the countdown and the greyed look of a side button.
 */
#include "ui/main/SideButton.h"

REGISTER_COMPONENT(SideButton);

void SideButton::SetTimerText(std::string text)
{
    // Must come before the move below, which gives the text away.
    m_timer->SetActive(!text.empty());
    m_textTimer->SetText(std::move(text));
}

void SideButton::SetGreyed(bool isGreyed)
{
    for (Image* image : GetNode()->GetComponentsInChildren<Image>())
        image->SetGrey(isGreyed);
}
