/*
 * Lights the fireworks one by one with a sound each, from a routine that can be stopped or
 * restarted midway.
 */
#include "ui/rewards/UIOpenMapParticle.h"

#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(UIOpenMapParticle);

void UIOpenMapParticle::ShowParicle()
{
    // Hides what an earlier run left lit before starting over.
    InactiveParticle();
    ReplaceRoutine(m_routineParitcle, ShowParticle());
}

void UIOpenMapParticle::InactiveParticle()
{
    for (Node* firework : m_arrayParticles)
        firework->SetActive(false);
}

Routine UIOpenMapParticle::ShowParticle()
{
    constexpr double Interval = 0.4;
    for (Node* firework : m_arrayParticles) {
        PlaySound(SoundSFXType::Fireworks);
        firework->SetActive(true);
        co_await Seconds(Interval);
    }
}
