#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"

/// While it is active, lurks on one side of a wasteland or the other, and now and then dreams of sheep.
class WastelandWolf : public Component {
public:
    /// The sheep has had time to notice it. Tells whether it is on the left.
    Callback<bool> OnProwl;

private:
    void OnEnable() override { StartRoutine(Prowl()); }
    Routine Prowl();
    Routine ChangeSide(bool isLeft);
    Routine Daydream(int limitSeconds);
    void AppearOnSide(bool isLeft);
    void ShowDaydream(bool isShown);

    Wired<Animator> m_animatorWolf{this, "m_wolf"};
    RoutineHandle m_routineDaydream;
    bool m_isLeft = false;
    bool m_isWolfThink = false;
};
