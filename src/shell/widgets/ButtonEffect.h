#pragma once

#include "engine/scene/Wired.h"

/// Shows a burst of particles whenever the button on its node is clicked.
class ButtonEffect : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();

    Wired<Node> m_objParticle{this, "m_objParticle"};
    RoutineHandle m_closeRoutine;
};
