/*
 * Supplies the manager-specific answers that the shared list screen asks for: which unit is
 * equipped, what the list holds, what a new one costs and what each slot can do. Records are read
 * and changed through Game::Units, while the factory is told of each change by an event.
 */
#include "ui/units/UIUnitManager.h"

#include "game/structures/StructureFactory.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemMaker.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UnitPopups.h"
#include "ui/units/UnitRules.h"

REGISTER_COMPONENT(UIUnitManager);

void UIUnitManager::OnCreate()
{
    SkillUnitScreen::OnCreate();
    BindInfo(m_buttonInfo, "Factory_manager13");
}

UIUnitManager::Unit UIUnitManager::GetEquipped() const
{
    return Game::Units().GetEquipManagerData();
}

void UIUnitManager::SetEquipped(const Unit& unit, bool isEquip)
{
    // The saved choice changes first, so the factory finds it in place when the event arrives.
    Game::Units().SetEquipManager(isEquip, unit->m_id);
    Game::Maker().GetFactory()->EventState(EventFactoryState::Manager, {isEquip, unit});
}

RecordList<DataSaveUnitManager> UIUnitManager::GetDataSortType(SortByType type) const
{
    // ReadyFirst works on the sorted list, so it has the last word on the order.
    return ReadyFirst(SortedBy(type, Game::Units().GetUnequipManagerData()));
}

SortByType UIUnitManager::GetSortType() const
{
    return Game::Data().GameOption().GetManagerSortType();
}

void UIUnitManager::SetSortType(SortByType type)
{
    Game::Data().GameOption().SetManagerSortType(type);
}

SlotUnit::Actions UIUnitManager::GetActions(const Unit& unit)
{
    // Each callback captures its own copy of unit, because the parameter is a reference and the
    // click comes after this call has returned.
    return {.onEquip = {this, [this, unit] { Equip(unit); }},
            .onSell = {this, [this, unit] { OfferForSale(unit); }},
            .sellKey = "Factory_manager07"};
}

BigInteger UIUnitManager::GetCost() const
{
    return Game::Units().GetManagerCost();
}

bool UIUnitManager::IsAtLimit() const
{
    return Game::Save().CheckUnitManagerMax(Game::Data().GetMapIndex());
}

UIUnitManager::Unit UIUnitManager::CreateUnit()
{
    return Game::Units().CreateManagerData();
}

void UIUnitManager::RefreshMaxCount()
{
    DataGroupSave& save = Game::Save();
    // The count is for the current map, as in IsAtLimit, while the maximum is asked for without a
    // map.
    ShowCount(m_textLimitCount, save.GetHasUnitManagerCount(Game::Data().GetMapIndex()), save.GetUnitManagerMaxCount());
}

void UIUnitManager::OfferForSale(const Unit& unit)
{
    OpenUI<UIUnitManagerSell>()->SetEquipSlotData(unit, {this, &UIUnitManager::RefreshSlotList});
}
