/*
 * Shows the sheepdog's skill icon at the sheep's effect node when the skill starts; PenSheep calls
 * this only for a sheep on screen that has appeared.
 */
#include "game/units/SheepNormal.h"

#include "game/Game.h"
#include "game/effects/WorldEffects.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemPool.h"
#include "game/units/UnitSheepdog.h"

REGISTER_COMPONENT(SheepNormal);

void SheepNormal::OnSkillStart()
{
    constexpr float DisplaySeconds = 0.1f;
    const UnitSheepdog* dog = GetSheepfold()->GetSheepdog();
    if (EffectSkill* effect = Game::Pool().GetEffectSkill(m_transformEffect))
        effect->ShowSkillEffect(dog ? dog->GetSkillIconName() : std::string(), DisplaySeconds);
}
