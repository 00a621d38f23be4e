/*
 * Fills the popups that ask before a unit is sold, released or taken off a pen. Each
 * SetEquipSlotData gives Ask the work to do and the callback to run afterwards, and neither runs
 * until Confirm. Where there is work, its lambda holds a shared pointer, so the record stays alive
 * while the popup waits.
 */
#include "ui/units/UnitPopups.h"

#include "core/UtilBigInteger.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "ui/units/UnitRules.h"

REGISTER_COMPONENT(UIUnitManagerSell);
REGISTER_COMPONENT(UIUnitSheepdogSell);
REGISTER_COMPONENT(UIUnitWildSheepSell);
REGISTER_COMPONENT(UIUnitWildSheepUnequip);

void UnitConfirmPopup::OnCreate()
{
    BindButton(m_buttonClose, {this, &UnitConfirmPopup::CloseSelf});
    for (Button* button : m_confirmButtons)
        BindButton(button, {this, &UnitConfirmPopup::Confirm});
}

void UnitConfirmPopup::Confirm()
{
    // A second tap after the popup has closed must not sell the unit again. The opener is told
    // last, when the change is made and the popup is closed.
    if (!IsOpen())
        return;
    m_act();
    CloseSelf();
    m_onConfirmed();
}

void UIUnitManagerSell::SetEquipSlotData(std::shared_ptr<DataSaveUnitManager> manager, Callback<> onSold)
{
    m_textPrice->SetText(UtilBigInteger::BigIntegerToString(manager->GetCost()));
    // Nothing is paid yet: the cost is asked again on confirmation, before the record is removed.
    const auto sell = [manager] {
        Game::Wallet().AddGold(manager->GetCost());
        Game::Units().RemoveManagerData(manager);
    };
    Ask(manager, sell, std::move(onSold));
}

void UIUnitSheepdogSell::SetEquipSlotData(std::shared_ptr<DataSaveSheepdog> unit, Callback<> onGone)
{
    SetButtonState(!IsWildAnimal(*unit));
    m_textPrice->SetText(UtilBigInteger::BigIntegerToString(unit->GetCost()));
    const auto part = [unit] {
        // A wild animal leaves here without any gold, so the price filled in above counts only for
        // a sheepdog.
        if (IsWildAnimal(*unit))
            return Game::Units().RemoveWildAnimalData(unit);
        Game::Wallet().AddGold(unit->GetCost());
        Game::Units().RemoveSheepdogData(unit);
    };
    Ask(unit, part, std::move(onGone));
}

void UIUnitSheepdogSell::SetButtonState(bool isSheepdog)
{
    SetTextKey(m_textTitle, isSheepdog ? "SheepDogPopup05" : "WildSheep_equip02");
    m_transformSale->SetActive(isSheepdog);
    m_transformRelease->SetActive(!isSheepdog);
}

void UIUnitWildSheepSell::SetEquipSlotData(std::shared_ptr<DataSaveWildSheep> sheep, Callback<> onReleased)
{
    const auto release = [sheep] { Game::Units().RemoveWildSheepData(sheep); };
    Ask(sheep, release, std::move(onReleased));
}

void UIUnitWildSheepUnequip::SetEquipSlotData(const std::shared_ptr<DataSaveWildSheep>& sheep, Callback<> onConfirmed)
{
    // Pens are counted from 0 in the save and from 1 on screen: index 2 reads as 3.
    SetTextKey(m_textUnequipDescription, "Normal41", sheep->m_equipSheepfoldIndex + 1);
    Ask(sheep, {}, std::move(onConfirmed));
}
