#pragma once

#include "game/units/UnitSheepdog.h"

/// Waits while its skill is ready, patrols while it runs, and sleeps through the cool-down.
class SheepdogNormal : public UnitSheepdog {
public:
    void EventState(EventSheepdogState state, const Args& param = {}) override;
    void OnClickSkill() override;
    void OnClickSheepdog() override;

private:
    void EventSkill(SkillState state, bool isSkillStart);
    void EventScreenState(bool isOnScreen);
    Routine Appear();
    Routine Patrol();
    Routine Settle(float x, bool facesLeft, const char* animation);
};
