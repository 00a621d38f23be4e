/*
 * Shows or hides the sailor of one expedition kind, with a voice and a line of text chosen by that
 * kind. SetData has to come first, since it sets the kind and starts the sailor hidden.
 */
#include "ui/expedition/UIExpeditionPerson.h"

#include "shell/screens/Bindings.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(UIExpeditionPerson);

namespace {

struct Greeting {
    SoundSFXType voice;
    std::string_view lineKey;
};

Greeting GreetingOf(EXPEDITION_TYPE type)
{
    switch (type) {
    case EXPEDITION_TYPE::EXPEDITION_FREE:
        return {SoundSFXType::Sailor1, "Expedition09"};
    case EXPEDITION_TYPE::EXPEDITION_GEM_10:
        return {SoundSFXType::Sailor2, "Expedition10"};
    default:
        return {SoundSFXType::Sailor3, "Expedition11"};
    }
}

} // namespace

void UIExpeditionPerson::SetData(EXPEDITION_TYPE type)
{
    m_type = type;
    SetTextKey(m_textWord, GreetingOf(type).lineKey);
    Hide();
}

void UIExpeditionPerson::Show(bool isAnimate)
{
    // The screen redraws all crews at any change, so a sailor already on deck must not repeat the
    // entrance.
    if (m_animAppearPerson->IsActiveSelf())
        return;
    m_animAppearPerson->SetActive(true);
    m_animAppearPerson->Play(isAnimate ? "ExpeditionPersonAppearAnimation" : "ExpeditionPersonIdleAnimation");
    if (!isAnimate)
        return;
    PlaySound(GreetingOf(m_type).voice);
    // The words wait for the length of the entrance that was just started, so Play has to come
    // before this.
    m_wordWait = After(m_animAppearPerson->CurrentLength(), {this, [this] { m_objWord->SetActive(true); }});
}

void UIExpeditionPerson::Hide()
{
    // Without this, a line still waiting would appear after the sailor has gone.
    m_wordWait.Stop();
    m_animAppearPerson->SetActive(false);
    m_objWord->SetActive(false);
}
