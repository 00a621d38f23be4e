#pragma once

#include "engine/scene/Component.h"

/// While it is active, waves and seagulls take the place of the music.
class SeaSounds : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayWaveSound();
    Routine PlaySeagulls();
};
