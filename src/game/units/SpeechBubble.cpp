#include "game/units/SpeechBubble.h"

#include "game/systems/GameSystemRoot.h"
#include "game/systems/ReadableSize.h"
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
    FitWidth();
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

void SpeechBubble::FitWidth()
{
    const auto* readable = GetNode()->GetComponent<ReadableSize>();
    Node* balloon = m_label->GetNode()->GetParent();
    if (!readable || !balloon)
        return;
    Sizing sizing = balloon->GetSizing();
    if (!m_maxWidth)
        m_maxWidth = sizing.max.x;
    sizing.max.x = *m_maxWidth * GameSystemRoot::StepBack() / readable->GetGrowth();
    if (sizing.max.x != balloon->GetSizing().max.x)
        balloon->SetSizing(sizing);
}
