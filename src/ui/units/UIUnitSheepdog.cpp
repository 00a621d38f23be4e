/*
 * Supplies the shared list screen with the units that can guard one pen, sheepdogs and tamed wild
 * animals alike. SetSheepdogData fixes the pen, and GetEquipped and SetEquipped work on that pen
 * from then on. Buying makes sheepdogs only and also counts towards a quest.
 */
#include "ui/units/UIUnitSheepdog.h"

#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemInGame.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UnitPopups.h"
#include "ui/units/UnitRules.h"

#include <iterator>

REGISTER_COMPONENT(UIUnitSheepdog);

void UIUnitSheepdog::SetSheepdogData(int sheepfoldIndex)
{
    // The index must be set before Fill, since GetEquipped uses it to find the pen's unit.
    m_sheepfoldIndex = sheepfoldIndex;
    Fill();
}

UIUnitSheepdog::Unit UIUnitSheepdog::GetEquipped() const
{
    return Game::Units().GetEquipUnitSheepdogData(m_sheepfoldIndex);
}

void UIUnitSheepdog::SetEquipped(const Unit& unit, bool isEquip)
{
    Game::Units().SetEquipSheepdog(isEquip, unit->m_id, m_sheepfoldIndex);
    // The saved choice is already made here; the event only tells the pen, and is skipped if there
    // is no such pen.
    if (StructureSheepfold* pen = Game::InGame().GetSheepfold(m_sheepfoldIndex))
        pen->EventState(EventSheepfoldState::Sheepdog, {isEquip, unit});
}

RecordList<DataSaveSheepdog> UIUnitSheepdog::GetDataSortType(SortByType type) const
{
    // Wild animals and dogs are sorted apart and then joined, wild ones in front. Sorted animals
    // A, B and dogs C, D give A, B, C, D, which ReadyFirst then takes as its input.
    RecordList<DataSaveSheepdog> units = SortedBy(type, Game::Units().GetUnequipWildAnimalData());
    std::ranges::move(SortedBy(type, Game::Units().GetUnequipSheepdogData()), std::back_inserter(units));
    return ReadyFirst(std::move(units));
}

SortByType UIUnitSheepdog::GetSortType() const
{
    return Game::Data().GameOption().GetSheepdogSortType();
}

void UIUnitSheepdog::SetSortType(SortByType type)
{
    Game::Data().GameOption().SetSheepdogSortType(type);
}

SlotUnit::Actions UIUnitSheepdog::GetActions(const Unit& unit)
{
    return {.onEquip = {this, [this, unit] { Equip(unit); }},
            .onSell = {this, [this, unit] { OfferForSale(unit); }},
            .sellKey = IsWildAnimal(*unit) ? "WildSheep_equip02" : "Normal28"};
}

BigInteger UIUnitSheepdog::GetCost() const
{
    return Game::Units().GetSheepdogCost();
}

bool UIUnitSheepdog::IsAtLimit() const
{
    // Asks about the sheepdog limit alone; wild animals have a count of their own in
    // RefreshMaxCount.
    return Game::Save().CheckUnitSheepdogMax(Game::Data().GetMapIndex());
}

UIUnitSheepdog::Unit UIUnitSheepdog::CreateUnit()
{
    Unit sheepdog = Game::Units().CreateSheepdogData();
    // Every call adds one to the quest, so this must run once for each dog bought.
    Game::Progress().AddQuestValue(QuestType::Purchase_Sheepdog, 1);
    return sheepdog;
}

void UIUnitSheepdog::RefreshMaxCount()
{
    DataGroupSave& save = Game::Save();
    const int farm = Game::Data().GetMapIndex();
    ShowCount(m_textSheepdogLimitCount, save.GetHasUnitSheepdogCount(farm), save.GetUnitSheepdogMaxCount());
    ShowCount(m_textWildAnimalLimitCount, save.GetHasWildAnimalCount(farm), save.GetCollectionWildAnimalMaxCount());
}

void UIUnitSheepdog::OfferForSale(const Unit& unit)
{
    OpenUI<UIUnitSheepdogSell>()->SetEquipSlotData(unit, {this, &UIUnitSheepdog::RefreshSlotList});
}
