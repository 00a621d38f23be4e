#pragma once

#include "engine/base/DateTime.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/systems/NoticeEnums.h"
#include "shell/screens/BaseUI.h"

#include <map>

class SlotInventoryBase;
enum class BoostMultiplyType : int;

/// The items tab: the boosts in force, over the boosts and time tickets that the player owns.
class UIInventoryItem : public BaseUI {
    /// By item index.
    using Slots = std::map<int, Ref<SlotInventoryBase>>;

    void OnCreate() override;
    void OnDisable() override;
    /// The time left follows every frame, as the slots' clocks do, so that the two never differ.
    void OnUpdate() override { RefreshTotalTime(); }

    void OnBoostTimer(BoostMultiplyType type, TimerState state, TimeSpan remaining);
    void RefreshActiveBoostSlot();
    void RefreshTotalTime();

    void RefreshItemInventorySlot();
    /// Gives an owned item a slot at the end of the grid, and takes the slot from one that has run out.
    /// Returns the slot if it is new.
    SlotInventoryBase* PlaceSlot(Slots& slots, std::string_view templatePath, int index, int count);

    void OnClickInformation();
    void OnClickSlotShop();
    void OnClickSlotBoostItem(int index);
    void OnClickSlotTimeTicketItem(int index);
    void UseBoostItem(int index);
    void UseTimeTicketItem(int index);
    template <class Popup>
    Popup* OpenOverTopPanel();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Button> m_buttonInfo{this, "m_buttonInfo"};
    Wired<Button> m_buttonShop{this, "m_buttonShop"};
    Wired<ScrollView> m_scrollViewBoost{this, "m_scrollViewBoost"};
    Wired<Node> m_textNoActiveBoostTitle{this, "m_textNoActiveBoostTitle"};
    Wired<Text> m_textTotalMultiply{this, "m_textTotalMultiply"};
    Wired<Text> m_textTotalTime{this, "m_textTotalTime"};
    Wired<ScrollView> m_scrollViewInventory{this, "m_scrollViewInventory"};
    Wired<Node> m_textEmptyInventoryTitle{this, "m_textEmptyInventoryTitle"};
    Slots m_boostSlots;
    Slots m_timeTicketSlots;
};
