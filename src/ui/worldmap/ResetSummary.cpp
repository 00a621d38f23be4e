/*
 * Fills one panel with the terms of a farm's reset: income before and after, the bonus, and the
 * wild animals that stay. SetData drives it and takes the stars apart from the index, because the
 * offer passes the same number for both while the result screen passes one star more.
 */
#include "ui/worldmap/ResetSummary.h"

#include "core/UtilBigInteger.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "game/systems/GameSystemDataFarm.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"
#include "ui/units/SheepUI.h"
#include "ui/worldmap/FarmReset.h"

REGISTER_COMPONENT(ResetSummary);

void ResetSummary::SetData(int mapIndex, int resetIndex, int stars)
{
    if (const TableMapCost* farm = Game::Farm().GetMapTable(mapIndex)) {
        SetTextKey(m_textMapName, farm->name);
        m_imgMapIcon->SetSprite(ResourceLoader::LoadIconMap(farm->icon));
    }
    m_starSlotList->SetData(stars);
    // For resetIndex 0 this reads 100%, and the line below takes its factor from the table's first
    // entry.
    m_textProfitCurrent->SetText(Format("{0}%", FarmReset::IncomePercentAfter(resetIndex)));
    m_textProfitNext->SetText(Format("{0}%", FarmReset::IncomePercentAfter(resetIndex + 1)));
    SetBonus(resetIndex);
    SetKeep(mapIndex);
}

void ResetSummary::SetBonus(int resetIndex)
{
    // An index without a bonus row leaves the three texts as they were.
    const TableRewardReset* bonus = Game::Tables().ItemInfo().GetRewardReset(resetIndex);
    if (!bonus)
        return;
    m_textBonusGem->SetText(std::to_string(bonus->gem));
    m_textBonusResearch->SetText(std::to_string(bonus->research_point));
    m_textBonusGold->SetText(UtilBigInteger::BigIntegerToString(bonus->gold));
}

void ResetSummary::SetKeep(int mapIndex)
{
    const int sheepCount = Game::Save().GetHasWildSheepCount(mapIndex);
    const int animalCount = Game::Save().GetHasWildAnimalCount(mapIndex);
    // The frame needs either kind, each row its own: 2 sheep and 0 animals show the frame and the
    // sheep row.
    m_objKeep->SetActive(sheepCount > 0 || animalCount > 0);
    m_objWildSheep->SetActive(sheepCount > 0);
    m_objWildAnimal->SetActive(animalCount > 0);
    SetTextKey(m_textWildSheep, "Reset09", sheepCount);
    SetTextKey(m_textWildAnimal, "Reset10", animalCount);

    // Clearing the root first keeps a repeated SetData from stacking a second figure on it.
    m_transRootAnimal->DestroyChildren();
    ResourceLoader::LoadUIWildSheepdogAnimation(SheepdogType::Wild_Animal_1, m_transRootAnimal);
    m_transRootSheep->DestroyChildren();
    if (Animator* sheep = ResourceLoader::LoadUISheepAnimation(SheepType::Wild_Sheep_1, m_transRootSheep))
        SheepUI::PlayGrazing(*sheep);
}
