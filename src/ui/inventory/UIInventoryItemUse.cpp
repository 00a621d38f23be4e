/*
 * Confirms the use of a boost or a time ticket, telling the two apart by whether a gold reward has
 * been set. One of the two setters must run before the use button is pressed, since they supply
 * the callback that takes the item. A boost closes the popup at once, while a ticket keeps it
 * alive until its coin effect ends.
 */
#include "ui/inventory/UIInventoryItemUse.h"

#include "core/UtilBigInteger.h"
#include "data/tables/ItemRows.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/Durations.h"
#include "ui/common/UIEffectWealth.h"

REGISTER_COMPONENT(UIInventoryItemUse);

void UIInventoryItemUse::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIInventoryItemUse::CloseSelf});
    m_buttonUse->OnClick.Add({this, &UIInventoryItemUse::OnClickUse});
}

void UIInventoryItemUse::Escape()
{
    // Once the item is used, Escape does nothing, so the popup is still there when the effect
    // calls CloseSelf.
    if (!m_isEffectStarted)
        CloseSelf();
}

void UIInventoryItemUse::SetBoostItem(const TableItemBoost& row, Callback<> onUse)
{
    m_onUse = std::move(onUse);
    m_boost->SetActive(true);
    m_boost->SetData(&row);
    SetTextKey(m_textTitle, "Boost02");
    // The multiple is a gain, so it takes the research list's green: red would read as a danger.
    SetTextKey(m_textDescription, "Boost13", FormatDuration(row.time), "<color=#009A1E>", row.multiple, "</color>");
}

void UIInventoryItemUse::SetTimeTicketItem(const TableItemTimeTicket& row, Callback<> onUse)
{
    m_onUse = std::move(onUse);
    // Having a value here is what sends OnClickUse to the gold effect.
    m_rewardGold = UIShopCommonTimeticket::CalculateRewardGold(row.time);
    m_timeTicket->SetActive(true);
    m_timeTicket->SetData(&row, true);
    SetTextKey(m_textTitle, "Boost11");
    SetTextKey(m_textDescription, "Boost12", FormatDuration(row.time));
}

void UIInventoryItemUse::OnClickUse()
{
    // The exchange returns the old flag: the first click sees false and goes on, a second sees
    // true and cannot take another item.
    if (std::exchange(m_isEffectStarted, true))
        return;
    PlaySound(SoundSFXType::Boost_use);
    m_onUse();
    if (m_rewardGold)
        StartEffectGold(*m_rewardGold);
    else
        CloseSelf();
}

void UIInventoryItemUse::StartEffectGold(const BigInteger& gold)
{
    constexpr int CoinCount = 30;
    m_objBase->SetActive(false);
    UIEffectWealth::ShowGoldEffect(gold, {.count = CoinCount,
                                          .spread = Spread::Wide(),
                                          .text = UtilBigInteger::BigIntegerToString(gold),
                                          .onEnd = {this, &UIInventoryItemUse::CloseSelf},
                                          .isUseScreenLock = true});
}
