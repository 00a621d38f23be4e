/*
 * Ties the timed skill of SkillUnit to a pen's dog: it supplies the model, the icons and the time
 * stamps, which go through Game::Units() under the record's id.
 */
#include "game/units/UnitSheepdog.h"

#include "game/Game.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataUnits.h"

void UnitSheepdog::Initialize(const Setup& setup)
{
    const auto& data = setup.data;
    m_unitType = GameUnitType::Dog;
    m_structure = setup.sheepfold;
    m_dogType = data->m_sheepdogType;
    m_skillType = data->m_skillType;
    // The pen and both types are set first, because SetUp enters the saved skill state before it
    // returns.
    SetUp(data, ResourceLoader::LoadGameSheepdogAnimation(m_dogType, GetFigure()),
          {this, &UnitSheepdog::OnClickSheepdog});
}

void UnitSheepdog::StampSkill()
{
    Game::Units().SetStampSheepdogSkill(GetRecord().m_id, GetRecord().m_durationTime);
}

void UnitSheepdog::StampCoolTime()
{
    Game::Units().SetStampSheepdogCoolTime(GetRecord().m_id);
}

Sprite UnitSheepdog::LoadSkillIcon(ResourceLoader::SkillIconType type) const
{
    return ResourceLoader::LoadIconSheepdogSkill(GetSkillIconName(), type);
}

void UnitSheepdog::SetDirection(bool isLeft)
{
    if (Node* body = GetFigure()->Find("Root/Base"))
        body->SetScale({isLeft ? 1 : -1, 1});
}
