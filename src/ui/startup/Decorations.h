#pragma once

#include "core/BaseBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"

/// Drifts to the right for ever, and comes back in from the left.
class UICloud : public BaseBehaviour {
    void OnUpdate() override;
};

/// Now and then lets one of the sheep behind a consent panel look over its edge.
class TermDecoAnimation : public BaseBehaviour {
    void OnStart() override;
    Routine Appear();

    WiredList<Animator> m_arraySheepAnimators{this, "m_arraySheepAnimators"};
};
