/*
 * Plays the bubble's opening and closing animations and keeps track of whether it is up.
 */
#include "game/units/SpeechBubble.h"

#include "shell/screens/Bindings.h"

#include <utility>

REGISTER_COMPONENT(SpeechBubble);

void SpeechBubble::Show(std::string_view key)
{
    SetTextKey(m_label, key);
    Show();
}

void SpeechBubble::Show()
{
    // Under an inactive node the bubble does not count as shown, and a later Hide plays nothing.
    m_isShown = IsActiveInHierarchy();
    m_animator->Play("Appear");
}

void SpeechBubble::Hide()
{
    if (std::exchange(m_isShown, false))
        m_animator->Play("Disappear");
}

void SpeechBubble::SetTailShown(bool isShown)
{
    if (Node* tail = GetNode()->Find("Tail"))
        tail->SetActive(isShown);
}
