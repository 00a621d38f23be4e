/*
 * Ties the timed skill of SkillUnit to a factory's manager: it supplies the model, the icons and
 * the time stamps, which go through Game::Units() under the record's id.
 */
#include "game/units/UnitManager.h"

#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/systems/GameSystemDataUnits.h"

void UnitManager::Initialize(const Setup& setup)
{
    const auto& data = setup.data;
    m_unitType = GameUnitType::Manager;
    m_structure = setup.factory;
    m_managerType = data->m_managerType;
    m_skillType = data->m_skillType;
    // SetUp enters the saved skill state at once, so the factory and both types must be in place
    // before it.
    SetUp(data, ResourceLoader::LoadGameFactoryManagerAnimation(m_managerType, GetFigure()),
          {this, &UnitManager::OnClickManager});
}

void UnitManager::StampSkill()
{
    Game::Units().SetStampManagerSkill(GetRecord().m_id, GetRecord().m_durationTime);
}

void UnitManager::StampCoolTime()
{
    Game::Units().SetStampManagerCoolTime(GetRecord().m_id);
}

Sprite UnitManager::LoadSkillIcon(ResourceLoader::SkillIconType type) const
{
    return ResourceLoader::LoadIconManagerSkill(GetSkillIconName(), type);
}

void UnitManager::SetDirection(bool isLeft)
{
    // The figure faces right at a scale of 1; without a "Root" node it does not turn.
    if (Node* body = GetFigure()->Find("Root"))
        body->SetScale({isLeft ? -1 : 1, 1});
}
