/*
 * Runs the inventory tab: a row of the boosts in force, and a grid of the boosts and time tickets
 * owned. Two maps from item index to slot let the grid be updated in place, so a refresh adds,
 * moves or removes slots instead of building all of them again. A click on a slot opens a
 * confirmation popup that holds a callback into this tab; running it books the quest and
 * achievement progress, takes one item and refreshes what has changed. The boost row, by contrast,
 * is destroyed and rebuilt whole.
 */
#include "ui/inventory/UIInventoryItem.h"

#include "data/ManagerData.h"
#include "engine/resources/Templates.h"
#include "game/contents/ContentAchievement.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"
#include "ui/inventory/InventorySlots.h"
#include "ui/inventory/UIInventoryBoostInfo.h"
#include "ui/inventory/UIInventoryItemUse.h"
#include "ui/shop/UIShop.h"

REGISTER_COMPONENT(UIInventoryItem);

void UIInventoryItem::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIInventoryItem::CloseSelf});
    BindButton(m_buttonInfo, {this, &UIInventoryItem::OnClickInformation});
    BindButton(m_buttonShop, {this, &UIInventoryItem::OnClickSlotShop});
    ListenWhileActive(Game::Notice().NoticeTimerBoost, this, &UIInventoryItem::OnBoostTimer);
    RefreshActiveBoostSlot();
    RefreshItemInventorySlot();
}

void UIInventoryItem::OnDisable()
{
    // Leaving the tab clears its alert, but only while the game is running; at shutdown no notice
    // is sent.
    if (Game::IsRunning())
        Game::Notice().NoticeChangeUIGameTabContentAlert.SendEventNotice(TabContentType::BoostInventory,
                                                                         ContentNoticeType::Inactive);
}

void UIInventoryItem::OnBoostTimer(BoostMultiplyType /*type*/, TimerState state, TimeSpan /*remaining*/)
{
    // A TimeIn tick needs nothing here, as OnUpdate redraws the time left. Without the test the
    // row would be destroyed and built again on each tick.
    if (state != TimerState::TimeIn)
        RefreshActiveBoostSlot();
}

void UIInventoryItem::RefreshActiveBoostSlot()
{
    Node* row = m_scrollViewBoost->GetContent();
    row->DestroyChildren();
    const auto boosts = GetBoostsByEnd(true);
    for (const auto& boost : boosts)
        if (auto* slot = Templates::Instantiate<SlotActiveBoost>("UI/Slot/SlotActiveBoost", row))
            slot->SetData(boost == boosts.front(), *boost);
    // The row has new content, so it is scrolled back to its start and does not keep an offset
    // that belonged to the old one.
    m_scrollViewBoost->SetOffset(Vec2{0});
    m_textNoActiveBoostTitle->SetActive(boosts.empty());

    const float multiply = Game::Items().GetTotalEffectMultiply();
    // The second format has no place for {1}: a multiplier of 4 reads "x4" in colour, while 1 or
    // less reads a plain 0.
    const char* format = multiply > 1 ? "{0} : <color=#FCC002>x{1}</color>" : "{0} : 0";
    m_textTotalMultiply->SetText(Format(format, Translate("Boost05"), multiply));
    RefreshTotalTime();
}

void UIInventoryItem::RefreshTotalTime()
{
    const auto timed = GetBoostsByEnd(false);
    // Taken anew from the end time and not counted down, so slow frames add no drift: an end at
    // 12:10:00 seen at 12:08:30 leaves 1:30. An empty list gives a zero span.
    const TimeSpan remaining = timed.empty() ? TimeSpan() : timed.front()->m_timeStampDurationTime - DateTime::Now();
    m_textTotalTime->SetText(Format("{0} : <color=#FCC002>{1}</color>", Translate("Boost06"), FormatClock(remaining)));
}

// An entry with a count of 0 is passed on too, as that is how PlaceSlot learns that a slot has to
// go. PlaceSlot returns a slot only when it is new, so OnUse gets its handler once; adding it on
// every refresh would make one click open several popups.
void UIInventoryItem::RefreshItemInventorySlot()
{
    // The permanent boosts have negative indexes, and cannot be used up.
    for (const auto& [index, count] : Game::Save().GetInventoryBoost())
        if (auto* slot = PlaceSlot(m_boostSlots, "UI/Slot/SlotInventoryBoost", index, index < 0 ? 0 : count))
            slot->OnUse.Add({this, [this, slot] { OnClickSlotBoostItem(slot->Index()); }});
    for (const auto& [index, count] : Game::Save().GetInventoryTimeTicket())
        if (auto* slot = PlaceSlot(m_timeTicketSlots, "UI/Slot/SlotInventoryTimeTicket", index, count))
            slot->OnUse.Add({this, [this, slot] { OnClickSlotTimeTicketItem(slot->Index()); }});
    // Asks the maps and not the save, since permanent boosts and used-up items are in the save
    // without having a slot.
    m_textEmptyInventoryTitle->SetActive(m_boostSlots.empty() && m_timeTicketSlots.empty());
}

SlotInventoryBase* UIInventoryItem::PlaceSlot(Slots& slots, std::string_view templatePath, int index, int count)
{
    const auto known = slots.find(index);
    const bool isNew = known == slots.end();
    if (count < 1) {
        // The node is destroyed while the iterator still leads to it; after erase the iterator is
        // invalid.
        if (!isNew) {
            known->second->DestroyNode();
            slots.erase(known);
        }
        return nullptr;
    }

    Node* grid = m_scrollViewInventory->GetContent();
    SlotInventoryBase* slot =
        isNew ? Templates::Instantiate<SlotInventoryBase>(templatePath, grid) : known->second.Get();
    // Nothing has been entered in the map when a new slot could not be made, so the next refresh
    // tries again.
    if (!slot)
        return nullptr;
    if (isNew) {
        slot->Initialize(index);
        slots[index] = slot;
    }
    slot->RefreshData();
    // Moving each slot to the end in turn gives the grid the order of the walk. With boost 1 and
    // ticket 5 in place and boost 2 new, the steps are 5 1, then 5 1 2, then 1 2 5.
    slot->GetNode()->SetAsLastSibling();
    return isNew ? slot : nullptr;
}

template <class Popup>
Popup* UIInventoryItem::OpenOverTopPanel()
{
    // The popup's own dimmer takes over from the cover that a tab lays on the top panel.
    auto& cover = Game::Notice().NoticeChangeUIGameTopPanelCoverState;
    auto* popup = OpenUI<Popup>();
    if (popup) {
        // The cover changes only once there is a popup, because closing that popup is what brings
        // it back. The captured reference is bound to the notice system's own member, so it
        // outlives this call.
        cover.SendEventNotice(false);
        popup->AddOnClose({this, [&cover] { cover.SendEventNotice(true); }});
    }
    return popup;
}

void UIInventoryItem::OnClickInformation()
{
    OpenOverTopPanel<UIInventoryBoostInfo>();
}

void UIInventoryItem::OnClickSlotShop()
{
    if (auto* shop = UIShop::Show(SHOP_ITEM_TYPE::BOOST)) {
        // The shop can change both what is owned and what is running, so both views are drawn
        // again when it closes.
        shop->AddOnClose({this, &UIInventoryItem::RefreshItemInventorySlot});
        shop->AddOnClose({this, &UIInventoryItem::RefreshActiveBoostSlot});
    }
}

void UIInventoryItem::OnClickSlotBoostItem(int index)
{
    const TableItemBoost* row = Game::Tables().ItemInfo().GetItemBoostInfo(index);
    // The row is looked up before the popup is opened, so an index without a row opens nothing and
    // leaves the cover alone.
    if (auto* popup = row ? OpenOverTopPanel<UIInventoryItemUse>() : nullptr)
        popup->SetBoostItem(*row, {this, [this, index] { UseBoostItem(index); }});
}

void UIInventoryItem::OnClickSlotTimeTicketItem(int index)
{
    const TableItemTimeTicket* row = Game::Tables().ItemInfo().GetItemTimeTicketInfo(index);
    if (auto* popup = row ? OpenOverTopPanel<UIInventoryItemUse>() : nullptr)
        popup->SetTimeTicketItem(*row, {this, [this, index] { UseTimeTicketItem(index); }});
}

void UIInventoryItem::UseBoostItem(int index)
{
    Game::Progress().AddQuestValue(QuestType::Use_ItemBoost, 1);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::USE_BOOST, 1);
    // The item is taken before the refreshes, as they read the state that this changes: the last
    // one of a kind then has a count of 0 and loses its slot.
    Game::Items().AddItemBoost(index, -1);
    RefreshActiveBoostSlot();
    RefreshItemInventorySlot();
}

// A ticket leaves the running boosts alone, so only the grid is refreshed. Its gold is the popup's
// task, which follows once this callback has returned.
void UIInventoryItem::UseTimeTicketItem(int index)
{
    Game::Progress().AddQuestValue(QuestType::Use_ItemTimeTicket, 1);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::USE_TIMETICKET, 1);
    Game::Items().AddItemTimeTicket(index, -1);
    RefreshItemInventorySlot();
}
