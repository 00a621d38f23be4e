#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Wired.h"

/// Three fireworks that go off one after another. In a template it is the part `<Fireworks/>`.
class UIOpenMapParticle : public BaseBehaviour {
public:
    void ShowParicle();
    void InactiveParticle();
    void StopParticleRoutine() { m_routineParitcle.Stop(); }

private:
    void OnDisable() override { StopParticleRoutine(); }
    Routine ShowParticle();

    WiredList<Node> m_arrayParticles{this, "m_arrayParticles"};
    RoutineHandle m_routineParitcle;
};
