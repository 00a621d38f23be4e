#pragma once

#include "core/BigInteger.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/shop/UIShopCommonBoost.h"
#include "ui/shop/UIShopCommonTimeticket.h"

#include <optional>

/// Asks before a boost or a time ticket is used, and pays a ticket's gold.
class UIInventoryItemUse : public BaseUI {
public:
    /// `onUse` takes the item from the player. For a ticket it runs in the step in which the gold is booked.
    void SetBoostItem(const TableItemBoost& row, Callback<> onUse);
    void SetTimeTicketItem(const TableItemTimeTicket& row, Callback<> onUse);

private:
    void OnCreate() override;
    void Escape() override;
    void OnClickUse();
    void StartEffectGold(const BigInteger& gold);

    Wired<Node> m_objBase{this, "m_objBase"};
    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Button> m_buttonUse{this, "m_buttonUse"};
    Wired<UIShopCommonBoost> m_boost{this, "m_boost"};
    Wired<UIShopCommonTimeticket> m_timeTicket{this, "m_timeTicket"};
    Wired<Text> m_textDescription{this, "m_textDescription"};
    Callback<> m_onUse;
    /// Only a ticket has one.
    std::optional<BigInteger> m_rewardGold;
    bool m_isEffectStarted = false;
};
