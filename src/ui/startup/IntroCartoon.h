#pragma once

#include "core/BaseBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"

/// Plays the three takes in which a passer-by saves a sheep from a wolf. The takes are clips, which direct the actors
/// through the cues that this class exposes.
class IntroCartoon : public BaseBehaviour {
public:
    void ShowCartoon(Callback<> onComplete);

private:
    void OnCreate() override;
    void ExposePose(std::string cue, Animator* actor, std::string_view state, int layer);
    void PlayTake();
    void EndTake();
    void WearDisguise(bool isWorn);
    Routine Shake();

    Wired<Animator> m_animCartoon{this, "m_animCartoon"};
    Wired<Animator> m_animMan{this, "m_animMan"};
    Wired<Animator> m_animSheep{this, "m_animSheep"};
    Wired<Animator> m_animWolf{this, "m_animWolf"};
    Wired<Node> m_objLion{this, "m_objLion"};
    Callback<> m_onComplete;
    RoutineHandle m_shake;
    int m_take = 1;
};
