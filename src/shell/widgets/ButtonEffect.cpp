/*
 * Shows the particles for one second after a click, and starts that second anew when another click
 * comes.
 */
#include "shell/widgets/ButtonEffect.h"

#include "engine/widgets/Button.h"
#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(ButtonEffect);

void ButtonEffect::OnCreate()
{
    if (auto* button = GetNode()->GetComponentInChildren<Button>())
        ListenWhileActive(button->OnClick, this, &ButtonEffect::OnClick);
}

void ButtonEffect::OnEnable()
{
    m_objParticle->SetActive(false);
}

void ButtonEffect::OnClick()
{
    constexpr double BurstSeconds = 1;
    // An earlier timer left running would hide the new burst before its second is up.
    m_closeRoutine.Stop();
    m_objParticle->SetActive(false);
    m_objParticle->SetActive(true);
    m_closeRoutine = After(BurstSeconds, [this] { m_objParticle->SetActive(false); });
}
