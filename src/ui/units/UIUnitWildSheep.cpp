/*
 * Supplies the shared list screen with tamed wild sheep for one pen. Since sheep placed in other
 * pens are listed too, each slot offers either equipping and release or unequipping, and the last
 * two ask through a popup first.
 */
#include "ui/units/UIUnitWildSheep.h"

#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UnitPopups.h"

#include <algorithm>
#include <iterator>

REGISTER_COMPONENT(UIUnitWildSheep);

void UIUnitWildSheep::OnCreate()
{
    UnitListScreen::OnCreate();
    BindInfo(m_buttonInfo, "WildSheep_equip08");
}

void UIUnitWildSheep::SetWildSheepData(int sheepfoldIndex)
{
    m_sheepfoldIndex = sheepfoldIndex;
    Fill();
}

UIUnitWildSheep::Unit UIUnitWildSheep::GetEquipped() const
{
    return Game::Units().GetEquipWildSheepData(m_sheepfoldIndex);
}

void UIUnitWildSheep::SetEquipped(const Unit& unit, bool isEquip)
{
    // A sheep is put into this screen's pen but taken out of its own. On the screen of pen 2,
    // unequipping a sheep from pen 5 must name pen 5.
    Game::Units().SetEquipWildSheep(isEquip, unit->m_id, isEquip ? m_sheepfoldIndex : unit->m_equipSheepfoldIndex);
}

RecordList<DataSaveWildSheep> UIUnitWildSheep::GetDataSortType(SortByType type) const
{
    RecordList<DataSaveWildSheep> sheep = Game::Units().GetUnequipWildSheepData();
    // Grades run from high to low, so 1, 3, 2 becomes 3, 2, 1, and equal grades keep their order.
    // Any other sort type leaves the list as it was received.
    if (type == SortByType::Grade)
        std::ranges::stable_sort(sheep, std::greater(), &DataSaveWildSheep::m_grade);
    // Placed sheep are added after the sort, so they stay at the end whatever their grade. This
    // pen's own sheep is left out, as GetEquipped already supplies it.
    std::ranges::remove_copy(Game::Units().GetEquipWildSheepData(), std::back_inserter(sheep), GetEquipped());
    return sheep;
}

SortByType UIUnitWildSheep::GetSortType() const
{
    return Game::Data().GameOption().GetWildSheepSortType();
}

void UIUnitWildSheep::SetSortType(SortByType type)
{
    Game::Data().GameOption().SetWildSheepSortType(type);
}

SlotUnit::Actions UIUnitWildSheep::GetActions(const Unit& unit)
{
    if (unit->IsEquip())
        return {.onUnequip = {this, [this, unit] { AskToUnequip(unit); }}};
    return {.onEquip = {this, [this, unit] { Equip(unit); }},
            .onSell = {this, [this, unit] { AskToRelease(unit); }},
            .sellKey = "WildSheep_equip02"};
}

void UIUnitWildSheep::RefreshInfo()
{
    ShowCount(m_textLimitCount, Game::Units().GetTotalWildSheepCount(), Game::Units().GetLimitMaxWildSheepCount());
}

void UIUnitWildSheep::AskToRelease(const Unit& unit)
{
    OpenUI<UIUnitWildSheepSell>()->SetEquipSlotData(unit, {this, &UIUnitWildSheep::RefreshSlotList});
}

void UIUnitWildSheep::AskToUnequip(const Unit& unit)
{
    // The sheep is unequipped only when the popup calls back, not when it opens.
    OpenUI<UIUnitWildSheepUnequip>()->SetEquipSlotData(unit, {this, [this, unit] { Unequip(unit); }});
}
