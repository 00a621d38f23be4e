#pragma once

#include "game/units/UnitManager.h"

/// Runs up and down the yard cheering while the skill lasts, rests through the cool-down, and otherwise smiles and
/// waves.
class ManagerNormal : public UnitManager {
public:
    void EventState(EventManagerState state, const Args& param = {}) override;
    void OnClickSkill() override;
    void OnClickManager() override;

private:
    void EventSkill(SkillState state, bool isSkillStart);
    Routine TellFactory(SkillState state);
    Routine Appear();
    Routine Cheer();
    Routine Rest();
};
