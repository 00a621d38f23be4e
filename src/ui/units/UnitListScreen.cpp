/*
 * Runs the screens that show one unit at work over a sorted list of units, and adds buying and
 * skills for the records that have them. Derived screens supply the data through virtual calls,
 * and after a change the slot and the list are asked for again rather than patched. The exception
 * is a fresh purchase while the place is taken, which is put on top of the list already held. Each
 * drawing of the list ends in RefreshInfo, so counts and the buy button follow it.
 */
#include "ui/units/UnitListScreen.h"

#include "core/UtilBigInteger.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"
#include "ui/units/UnitRules.h"

namespace {

constexpr Color BelowLimitColor = Color::FromRgb(0x7A5B46);
constexpr Color AtLimitColor = Color::FromRgb(0xC80017);

} // namespace

template <class Record>
void UnitListScreen<Record>::OnCreate()
{
    BindButton(m_buttonClose, {this, &UnitListScreen::CloseSelf});
    m_sortPanel->Initialize(GetSortType(), {this, &UnitListScreen::OnChangeSortByType});
    // GetEquipped runs at the tap, not here, so the slot gives up whoever works there by then.
    m_equipSlot->OnUnequip = {this, [this] { Unequip(GetEquipped()); }};
}

template <class Record>
void UnitListScreen<Record>::Fill()
{
    m_equipSlot->SetEquipSlotData(GetEquipped());
    RefreshSlotList();
}

template <class Record>
void UnitListScreen<Record>::RefreshSlotList()
{
    m_listData = GetDataSortType(GetSortType());
    ShowList();
}

template <class Record>
void UnitListScreen<Record>::RefillEquipSlot()
{
    m_equipSlot->SetEquipSlotData(GetEquipped());
    m_equipSlot->PlayEffect();
}

// The unit goes into the held list only: 5, 3 with a new 6 becomes 6, 5, 3 until RefreshSlotList
// next restores the chosen order. Movement is stopped first, so a swipe still rolling does not
// carry the list off again.
template <class Record>
void UnitListScreen<Record>::ShowFirst(const Unit& unit)
{
    m_listData.insert(m_listData.begin(), unit);
    ShowList();
    m_scrollView->StopMovement();
    m_scrollView->ScrollToItem(0);
}

// The old unit is released before the new one is set, so the place never has two. `unit` may refer
// into m_listData, which RefreshSlotList replaces, so it must not be used after that call.
template <class Record>
void UnitListScreen<Record>::Equip(const Unit& unit)
{
    if (const Unit previous = GetEquipped())
        SetEquipped(previous, false);
    SetEquipped(unit, true);
    RefillEquipSlot();
    RefreshSlotList();
}

template <class Record>
void UnitListScreen<Record>::Unequip(const Unit& unit)
{
    // Null is allowed and only redraws the screen.
    if (unit)
        SetEquipped(unit, false);
    Fill();
}

template <class Record>
void UnitListScreen<Record>::ShowCount(Text* label, int count, int limit)
{
    label->SetText(Format("{0}/{1}", count, limit));
    // Reaching the limit is enough for the second colour: 4/5 keeps the first, 5/5 and 6/5 do not.
    label->SetColor(count < limit ? BelowLimitColor : AtLimitColor);
}

template <class Record>
void UnitListScreen<Record>::BindInfo(Button* button, const char* key)
{
    // Only the pointer is captured, so `key` must outlive the button, as a string literal does. It
    // is translated at the tap.
    BindButton(button, [key] { UINoticePopup::Show({.contents = Translate(key)}); });
}

template <class Record>
void UnitListScreen<Record>::ShowList()
{
    m_scrollView->SetItems(static_cast<int>(m_listData.size()), {this, &UnitListScreen::OnGetItemByIndex});
    m_transformListEmpty->SetActive(m_listData.empty());
    RefreshInfo();
}

template <class Record>
void UnitListScreen<Record>::OnGetItemByIndex(Node* cell, int index)
{
    const Unit& unit = m_listData.at(index);
    cell->GetComponent<SlotUnit>()->SetSlotData(unit, GetActions(unit));
}

template <class Record>
void UnitListScreen<Record>::OnChangeSortByType(SortByType type)
{
    SetSortType(type);
    RefreshSlotList();
}

template <class Record>
void SkillUnitScreen<Record>::OnCreate()
{
    UnitListScreen<Record>::OnCreate();
    BindButton(m_buttonBuy, {this, &SkillUnitScreen::OnClickBuy});
    // The base depends on Record, so its members are found only through this-> or its full name.
    this->GetEquipSlot().OnSkill = {this, &SkillUnitScreen::OnClickSkill};
    ListenWhileActive(Game::Notice().NoticeChangeGold, this, &SkillUnitScreen::RefreshInfo);
}

template <class Record>
void SkillUnitScreen<Record>::RefreshInfo()
{
    m_textCost->SetText(UtilBigInteger::BigIntegerToString(GetCost()));
    m_buttonBuy->SetInteractable(IsBuyable());
    m_shinyEffectBuy->SetEnabled(IsBuyable());
    RefreshMaxCount();
}

template <class Record>
bool SkillUnitScreen<Record>::IsBuyable() const
{
    // Gold equal to the cost is enough.
    return GetCost() <= Game::Wallet().GetGold() && !IsAtLimit();
}

template <class Record>
void SkillUnitScreen<Record>::OnClickBuy()
{
    if (!IsBuyable())
        return;
    // Paid before the unit exists, so a cost that grows with the number of units is still the one
    // just checked.
    Game::Wallet().AddGold(-GetCost());
    const auto unit = CreateUnit();
    if (this->GetEquipped())
        this->ShowFirst(unit);
    else
        this->Equip(unit);
}

template <class Record>
void SkillUnitScreen<Record>::OnClickSkill()
{
    // An empty place stops at the null check. The card is redrawn only if the skill started, after
    // the short pause.
    if (const auto unit = this->GetEquipped(); unit && CallSkill(*unit))
        this->After(SkillRefillSeconds, {this, &SkillUnitScreen::RefillEquipSlot});
}

// The templates are defined in this source, so a new record type needs its own line here to link.
// Wild sheep get no SkillUnitScreen, as CallSkill has no overload for them.
template class UnitListScreen<DataSaveUnitManager>;
template class UnitListScreen<DataSaveSheepdog>;
template class UnitListScreen<DataSaveWildSheep>;
template class SkillUnitScreen<DataSaveUnitManager>;
template class SkillUnitScreen<DataSaveSheepdog>;
