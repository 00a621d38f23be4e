/*
 * Draws a random chest, shows what is in it and pays that once or several times over. SetData
 * turns the drawn row into a type and a count, plus a gold amount, a boost or a ticket where the
 * type calls for one; ShowReward and StartEffectItems branch on what it stored. RewardResult ends
 * the event, then sends gold through the base class's effect and items through StartEffectItems. A
 * second, small screen here does nothing but close on its button.
 */
#include "ui/events/UIEventTreasureHunt.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/Random.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"
#include "ui/common/UIEffectWealth.h"

#include <algorithm>

REGISTER_COMPONENT(UIEventTreasureHunt);
REGISTER_COMPONENT(UIEventTreasureHuntInfo);

namespace {

constexpr int MaxFlyingPoints = 30;
constexpr Spread ItemSpread{-1, 1, 0.2f, 1};

void ReportItem(ITEM_TYPE type, int index)
{
    AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Reward, ITEM_PLACE_02::EventTreasure, index, 1);
}

/// The open chest is full of what it gives.
std::string_view ChestPicture(TreasureHuntRewardType type)
{
    switch (type) {
    case TreasureHuntRewardType::Production_Point:
        return "Icons/Common/production_point_chest";
    case TreasureHuntRewardType::Gold:
        return "Icons/Common/gold_chest";
    case TreasureHuntRewardType::Boost:
        return "Icons/Common/boost_chest";
    case TreasureHuntRewardType::TimeTicket:
        return "Icons/Common/ticket_chest";
    }
    // The type is cast from a table's number, so a value outside the four cases can still arrive
    // here and gets the plain chest.
    return "Icons/Common/chest";
}

} // namespace

void UIEventTreasureHunt::OnCreate()
{
    // The base wires the close and ad buttons, without which no reward could be chosen.
    EventRewardPopup::OnCreate();
    const TableRewardContents* drawn = Game::Tables().ContentsInfo().GetRandomEventTreasureHuntRewardInfo(
        Game::Data().GetMapIndex(), Game::InGame().GetLastOpenSheepfoldIndex());
    if (drawn)
        SetData(*drawn);
}

void UIEventTreasureHunt::SetData(const TableRewardContents& reward)
{
    m_type = static_cast<TreasureHuntRewardType>(reward.reward_type);
    m_count = reward.reward_count;
    // Both are cleared first because later code tests these pointers and not m_type: one left over
    // from an earlier reward would be shown and paid in place of the new one.
    m_boost = nullptr;
    m_ticket = nullptr;
    // Production points need no branch, as m_count is all they use.
    if (m_type == TreasureHuntRewardType::Gold)
        m_rewardGold = Game::Wallet().GetMapProductPerSecond() * m_count;
    else if (m_type == TreasureHuntRewardType::Boost)
        m_boost = Game::Tables().ItemInfo().GetItemBoostInfo(reward.reward_index);
    else if (m_type == TreasureHuntRewardType::TimeTicket)
        m_ticket = Game::Tables().ItemInfo().GetItemTimeTicketInfo(reward.reward_index);

    const auto& rate = Game::Tables().ContentsInfo().GetTreasureHuntRewardRateInfo(m_type);
    // The + 1 lets multiply_max itself be drawn: a rate of 2 to 4 gives 2, 3 or 4.
    m_rewardMultiply = Random::Range(rate.multiply_min, rate.multiply_max + 1);
    // Boosts and tickets come in pieces, so a multiple of 3 reads x3 for them and 300 percent for
    // gold and points.
    if (m_boost || m_ticket)
        m_textAD->SetText(Format("x{1} {0}", Translate("TreasureClaimTimes"), m_rewardMultiply));
    else
        ShowAdPercent(m_rewardMultiply);
    ShowReward();
}

void UIEventTreasureHunt::ShowReward()
{
    const bool isPoints = m_type == TreasureHuntRewardType::Production_Point;
    m_imageChest->SetSprite(ResourceLoader::LoadIcon(ChestPicture(m_type)));
    m_textProductionPointDescription->SetActive(isPoints);
    // The boost branch writes no title, so the label is hidden instead of showing a text that does
    // not belong to it.
    m_textRewardTitle->SetActive(!m_boost);
    if (m_boost) {
        m_rewardCell->ShowBoost(ResourceLoader::LoadIconItemBoost(m_boost->icon), m_boost->time, m_count);
        m_rewardCell->HideSingleCount(m_count);
    } else if (m_ticket) {
        m_rewardCell->ShowTimeTicket(m_ticket->time, m_count);
        m_rewardCell->HideSingleCount(m_count);
        m_textRewardTitle->SetText(Format("{0} {1}", FormatDuration(m_ticket->time), Translate("Normal11")));
    } else if (isPoints) {
        m_rewardCell->ShowProductionPoints(m_count);
        SetTextKey(m_textRewardTitle, "Werehouse01");
    } else {
        m_rewardCell->ShowGold(m_rewardGold);
        SetTextKey(m_textRewardTitle, "Gold_heading");
    }
}

void UIEventTreasureHunt::RewardResult(bool isMultiple)
{
    // A multiple of 1 lets both ways of paying share one formula: a count of 2 stays 2 on closing
    // and becomes 6 after an ad with an m_rewardMultiply of 3.
    const int multiple = isMultiple ? m_rewardMultiply : 1;
    if (isMultiple)
        CountEventAchievement();
    // Sent as soon as the reward is chosen, so the effects have nothing left to do at their end
    // but close the screen.
    ContentGameEvent::SendEventEnd(EventContentType::EventTreasureHunt);
    if (m_type == TreasureHuntRewardType::Gold)
        StartEffectGold(m_rewardGold * multiple, isMultiple);
    else
        StartEffectItems(m_count * multiple);
}

void UIEventTreasureHunt::StartEffectItems(int count)
{
    Swarm swarm{.start = m_rewardCell->GetIconPosition(),
                .spread = ItemSpread,
                .onEnd = {this, &UIEventTreasureHunt::CloseSelf}};
    // The order of the tests matches ShowReward, so what flies is what was shown. Gold does not
    // come here, as RewardResult sends it to StartEffectGold.
    if (m_boost) {
        UIEffectWealth::ShowEffectItemBoost(m_boost->index, count, m_boost->icon, swarm);
        ReportItem(ITEM_TYPE::Boost, m_boost->index);
    } else if (m_ticket) {
        UIEffectWealth::ShowEffectItemTimeTicket(m_ticket->index, count, m_ticket->time, swarm);
        ReportItem(ITEM_TYPE::TimeTicket, m_ticket->index);
    } else {
        // The cap limits the icons and not the amount: 80 points fly as 30 icons, while the effect
        // and the analytics still get 80.
        swarm.count = std::min(count, MaxFlyingPoints);
        UIEffectWealth::ShowEffectProductionPoint(count, swarm);
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Event, ITEM_ID::Treasure, CURRENCY::MakingPoint,
                                                  static_cast<float>(count));
    }
}

void UIEventTreasureHuntInfo::OnCreate()
{
    BindButton(m_buttonOk, {this, &UIEventTreasureHuntInfo::CloseSelf});
}
