/*
 * Pauses the music while enabled and runs two independent loops: waves, which reschedule
 * themselves through a callback, and seagulls, which repeat in a routine. Both draw a fresh pause
 * of one to three seconds each time.
 */
#include "ui/common/SeaSounds.h"

#include "engine/base/Random.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(SeaSounds);

namespace {

float DrawPause()
{
    constexpr float Shortest = 1;
    constexpr float Longest = 3;
    return Random::Range(Shortest, Longest);
}

} // namespace

void SeaSounds::OnEnable()
{
    Managers::Sound()->SetPauseBGM(true);
    PlayWaveSound();
    StartRoutine(PlaySeagulls());
}

void SeaSounds::OnDisable()
{
    // Unlike in OnEnable, the sound manager may be null here, and then there is nothing to
    // restore.
    if (ManagerSound* sound = Managers::Sound()) {
        sound->SetPauseBGM(false);
        sound->StopSFX(SoundSFXType::ExpeditionWave);
    }
}

void SeaSounds::PlayWaveSound()
{
    const auto playAgain = [this] { After(DrawPause(), {this, &SeaSounds::PlayWaveSound}); };
    Managers::Sound()->PlaySFX(SoundSFXType::ExpeditionWave, 1, {this, playAgain});
}

Routine SeaSounds::PlaySeagulls()
{
    co_await Seconds(1);
    while (true) {
        PlaySound(SoundSFXType::Seagull);
        co_await Seconds(DrawPause());
    }
}
