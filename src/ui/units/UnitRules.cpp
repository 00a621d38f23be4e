/*
 * Starts the skill of a unit at work by sending an event to the structure it serves: the factory
 * for a manager, a pen for a sheepdog. CallSkill builds on StartSkill and plays the sound only on
 * success, so a refused tap stays silent.
 */
#include "ui/units/UnitRules.h"

#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"

bool StartSkill(const DataSaveUnitManager& manager)
{
    if (!IsSkillReady(manager))
        return false;
    Game::Maker().GetFactory()->EventState(EventFactoryState::Skill, {SkillState::Skill_On, true});
    return true;
}

bool StartSkill(const DataSaveSheepdog& sheepdog)
{
    // The pen is looked up only for a ready sheepdog, and a missing pen counts as a refusal.
    StructureSheepfold* pen =
        IsSkillReady(sheepdog) ? Game::InGame().GetSheepfold(sheepdog.m_equipSheepfoldIndex) : nullptr;
    if (!pen)
        return false;
    pen->EventState(EventSheepfoldState::Skill, {SkillState::Skill_On, true});
    return true;
}

bool CallSkill(const DataSaveUnitManager& manager)
{
    if (!StartSkill(manager))
        return false;
    GameSystemDataUnits::PlaySkillSoundByFactoryManagerType(manager.m_managerType);
    return true;
}

bool CallSkill(const DataSaveSheepdog& sheepdog)
{
    if (!StartSkill(sheepdog))
        return false;
    GameSystemDataUnits::PlaySkillSoundBySheepdogType(sheepdog.m_sheepdogType);
    return true;
}
