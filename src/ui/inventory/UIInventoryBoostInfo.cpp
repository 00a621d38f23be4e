/*
 * Fills a popup that breaks the farm's income multiplier down into its sources and the running
 * boost items. The slots for the ad, unlimited and reset boosts go through one common step, which
 * picks the lit or the locked look. Opening the popup draws everything once from the item system;
 * after that the boost timer notice drives it. The combined total is written both by the timer
 * handler and by the full refresh, so what it shows depends on which ran last.
 */
#include "ui/inventory/UIInventoryBoostInfo.h"

#include "engine/resources/Templates.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/inventory/InventorySlots.h"

REGISTER_COMPONENT(SlotBoostInfo);
REGISTER_COMPONENT(UIInventoryBoostInfo);

namespace {

/// "0" stands for no boost at all.
std::string FormatMultiply(float multiply)
{
    // At most two decimals: 1.5 gives "x1.5", 2 gives "x2", and 1, which changes nothing, gives
    // "0".
    return multiply > 1 ? Format("x{0:0.##}", multiply) : "0";
}

std::string FormatIncome(float multiply)
{
    return Format("{0} {1}", Translate("Boost21"), FormatMultiply(multiply));
}

} // namespace

void SlotBoostInfo::ShowADBoost(const DataSaveItemBoost* boost)
{
    // The countdown is wired to the same node as the detail text, so the order matters: stop the
    // old clock, let Show write the slot, and only then start the new one.
    m_countdown->Stop();
    Show(boost != nullptr, {}, Translate("Boost17"), {});
    if (boost)
        m_countdown->Start(boost->m_timeStampDurationTime);
    else
        m_countdown->Show({});
}

void SlotBoostInfo::ShowResetBoost(int multiply)
{
    // A factor of 1 leaves the income as it is and so counts as not in force; 2 lights the slot
    // with "x2".
    Show(multiply > 1, Format("x{0}", multiply), Translate("Boost18"), Translate("Boost20"));
}

void SlotBoostInfo::ShowUnlimitedBoost(bool isActive)
{
    Show(isActive, "x2", Translate("Boost19"), Translate("Boost20"));
}

void SlotBoostInfo::ShowWildSheepBoost(float multiply)
{
    Show(multiply > 0, Format("x{0}", multiply), Translate("Boost20"), Translate("WildSheep_equip01"));
}

void SlotBoostInfo::Show(bool isActive, std::string iconText, std::string title, std::string detail)
{
    // An inactive slot drops whatever words came in, so callers may build them without checking
    // first, as the reset boost does when it formats "x1" for a slot that stays locked.
    m_imageIcon->SetGrey(!isActive);
    m_imageLock->SetActive(!isActive);
    m_textIconMultiply->SetText(isActive ? std::move(iconText) : "");
    m_textTitle->SetText(isActive ? std::move(title) : "");
    m_textTime->SetText(isActive ? std::move(detail) : "");
}

void UIInventoryBoostInfo::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIInventoryBoostInfo::CloseSelf});
    ListenWhileActive(Game::Notice().NoticeTimerBoost, this, &UIInventoryBoostInfo::OnBoostTimer);
    // RefreshTotal writes this text only for a permanent part above 1, so the default has to be
    // there before it runs.
    m_textTotalMulti->SetText("0");
    RefreshBoostSlots();
}

void UIInventoryBoostInfo::OnBoostTimer(BoostMultiplyType type, TimerState state, TimeSpan /*remaining*/)
{
    // The boost that ends first reports the whole multiplier, the permanent part times the running items.
    const auto boosts = GetBoostsByEnd(false);
    if (!boosts.empty() && boosts.front()->m_multiplyType == type) {
        const GameSystemDataItems& data = Game::Items();
        // With a permanent part of 3 and running items that add up to 4, the total reads x12 and
        // the items line x4.
        const int items = data.GetTotalUsedBoostItemEffect();
        const float whole = data.GetCurrentUnlimitedBoostEffect() * static_cast<float>(items);
        m_textTotalMulti->SetText(whole > 1 ? FormatIncome(whole) : "0");
        m_textUsedTotal->SetText(items < 2 ? "0" : FormatMultiply(static_cast<float>(items)));
    }
    // On TimeIn the set of boosts is taken as unchanged and the rows stay. Any other state
    // rebuilds them, and RefreshTotal may then replace the total written above.
    if (state != TimerState::TimeIn)
        RefreshBoostSlots();
}

void UIInventoryBoostInfo::RefreshBoostSlots()
{
    const GameSystemDataItems& data = Game::Items();
    m_AdBoostInfoSlot->ShowADBoost(data.GetADBoost().get());
    m_BoostUnlimitedInfoSlot->ShowUnlimitedBoost(data.CheckUnlimitedDubleActive());
    m_ResetBoostInfoSlot->ShowResetBoost(data.GetResetEffect());
    m_textRewardTotal->SetText(FormatMultiply(data.GetCurrentUnlimitedBoostEffect()));
    RefreshItemBoosts();
    RefreshTotal();
}

void UIInventoryBoostInfo::RefreshItemBoosts()
{
    // A running ad boost has a line of its own above, but still counts as a running boost here.
    const auto running = Game::Items().GetUsedBoostItemToList(false);
    // The filter works on a copy because the panels below ask about the full list: with only an ad
    // boost running there are no rows, yet the "no boost" node stays hidden.
    auto boosts = running;
    std::erase_if(boosts, [](const auto& boost) { return boost->m_multiplyType == BoostMultiplyType::AD; });

    Node* row = m_scrollViewBoost->GetContent();
    row->DestroyChildren();
    for (const auto& boost : boosts)
        if (auto* slot = Templates::Instantiate<SlotActiveBoost>("UI/Slot/SlotActiveBoost", row))
            slot->SetData(boost == boosts.front(), *boost);
    m_objNoBoost->SetActive(running.empty());
    m_objUsedTotal->SetActive(!running.empty());
    m_textUsedTotal->SetText(FormatMultiply(static_cast<float>(Game::Items().GetTotalUsedBoostItemEffect())));
}

void UIInventoryBoostInfo::RefreshTotal()
{
    // Until the next tick of a timer, the permanent part alone; with none of it, what was shown stays.
    if (const float permanent = Game::Items().GetCurrentUnlimitedBoostEffect(); permanent > 1)
        m_textTotalMulti->SetText(FormatIncome(permanent));
    const auto timed = GetBoostsByEnd(false);
    // The clock runs to the end of the boost that is over first. With no timed boost it starts at
    // the present moment, which leaves nothing to count.
    m_textTotalTime->Start(timed.empty() ? DateTime::Now() : timed.front()->m_timeStampDurationTime);
}
