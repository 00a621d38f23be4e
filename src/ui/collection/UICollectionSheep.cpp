/*
 * Shows one farm's sheep pen with its affection gauge and trades a full gauge for the current
 * reward. SetData picks the farm, draws the gauge and then starts the sheepfold, which is given
 * this screen. Changes of affection come through AddAffection, which saves them and calls
 * RefreshRewardData; that method looks up the reward row again and redraws everything that depends
 * on it. Claiming moves the saved reward index on, spends the affection and then grants the row
 * that was claimed.
 */
#include "ui/collection/UICollectionSheep.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/Log.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/Durations.h"
#include "ui/common/UIEffectWealth.h"
#include "ui/common/UINoticePopup.h"

REGISTER_COMPONENT(UICollectionSheep);

namespace {

/// Of these two, the one that a reward does not give is null.
const TableItemBoost* BoostOf(const TableRewardCollectionSheep& reward)
{
    const bool isBoost = reward.reward_type == CollectionSheepRewardType::Boost;
    return isBoost ? Game::Tables().ItemInfo().GetItemBoostInfo(reward.reward_index) : nullptr;
}

const TableItemTimeTicket* TicketOf(const TableRewardCollectionSheep& reward)
{
    const bool isTicket = reward.reward_type == CollectionSheepRewardType::TimeTicket;
    return isTicket ? Game::Tables().ItemInfo().GetItemTimeTicketInfo(reward.reward_index) : nullptr;
}

} // namespace

void UICollectionSheep::OnCreate()
{
    BindButton(m_buttonInfo, {this, &UICollectionSheep::OnClickInfo});
    BindButton(m_buttonReward, {this, &UICollectionSheep::SetCollectionReward});
    m_collectionTap->Initialized(COLLECT_TYPE::SHEEP, PlayButtonSound);
    SetData(Game::Data().GetMapIndex());
    // Must follow SetData: SetCollectionRewardItem dereferences m_rewardTableInfo, which stays
    // null until RefreshRewardData has run. A language change needs this call because the ticket's
    // text is put together from translated parts.
    FollowLanguage({this, &UICollectionSheep::SetCollectionRewardItem});
}

void UICollectionSheep::OnEnable()
{
    // The world camera stops drawing while this page is active; OnDisable turns it on again, so
    // the two must stay paired.
    Game::Root().GetMoveCamera()->GetCamera()->SetDrawing(false);
}

void UICollectionSheep::OnDisable()
{
    // The sheepfold is released even when the game is shutting down. The lines after the check
    // reach into the game's systems, so they run only while the game does.
    m_sheepfold->Release();
    if (!Game::IsRunning())
        return;
    Game::Root().GetMoveCamera()->GetCamera()->SetDrawing(true);
    Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();
}

void UICollectionSheep::SetData(int mapIndex)
{
    // Set first, since RefreshRewardData reads the reward index and the affection of this farm.
    m_mapIndex = mapIndex;
    // A reference into the saved record, so the assignment below changes the save itself and a
    // locked pen opens on its first visit.
    EventCollectionState& state = Game::Save().GetCollectInfo(mapIndex)->m_eventState;
    if (state == EventCollectionState::Lock) {
        state = EventCollectionState::Open;
        Log::Debug("콜렉션 양 상태 오픈으로 변경");
    }
    if (const TableMapCost* farm = Game::Farm().GetMapTable(mapIndex))
        SetTextKey(m_textMapTitle, farm->name);
    m_ResetLevel->SetData(Game::Data().GetResetCount());
    RefreshRewardData();
    // The first seeds are thrown at once, so the field must be in its place.
    GetNode()->RebuildLayout();
    m_sheepfold->Initialize(mapIndex, this);
}

void UICollectionSheep::AddAffection(int value)
{
    Game::Save().SetCollectionSheepAffection(m_mapIndex, value);
    RefreshRewardData();
}

void UICollectionSheep::RefreshRewardData()
{
    DataGroupSave& save = Game::Save();
    // Looked up on each refresh, because a claim changes the saved index. The pointer aims into
    // the table and owns nothing.
    m_rewardTableInfo =
        &Game::Tables().ItemInfo().GetRotationRewardCollectionSheepInfo(save.GetCollectionSheepRewardIndex(m_mapIndex));
    if (!save.CheckCollectionSheepProductAffection(m_mapIndex))
        Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();

    const int affection = save.GetCollectionSheepAffection(m_mapIndex);
    const int needed = m_rewardTableInfo->need_affection;
    // Affection may exceed the need: 120 of 100 is still full, and the label shows both numbers as
    // they are.
    const bool isFull = affection >= needed;
    m_gaugeAffection->SetProgress(affection, needed);
    m_gaugeAffection->SetLabel(Format("{0} / {1}", affection, needed));
    m_buttonReward->SetInteractable(isFull);
    m_shinyEffectButtonReward->SetActive(isFull);
    m_rewardItem->SetHighlighted(isFull);
    m_rewardReady->SetActive(isFull);
    SetCollectionRewardItem();
}

void UICollectionSheep::SetCollectionRewardItem()
{
    const int count = m_rewardTableInfo->reward_count;
    if (const TableItemBoost* boost = BoostOf(*m_rewardTableInfo))
        m_rewardItem->ShowBoost(ResourceLoader::LoadIconItemBoost(boost->icon), boost->time, count);
    else if (const TableItemTimeTicket* ticket = TicketOf(*m_rewardTableInfo))
        m_rewardItem->ShowTimeTicket(ticket->time, count,
                                     Format("{0} {1}", FormatDuration(ticket->time), Translate("Normal11")));
}

void UICollectionSheep::SetCollectionReward()
{
    // Bound to the table row, not to the member. AddAffection below points m_rewardTableInfo at
    // the next reward, while this reference keeps the claimed one for GrantReward. The method
    // makes no test of its own and relies on the button being interactable only at a full gauge.
    const TableRewardCollectionSheep& reward = *m_rewardTableInfo;
    const auto& next = Game::Tables().ItemInfo().GetRotationRewardCollectionSheepInfo(reward.index + 1);
    // Saved before the affection is spent, so that the refresh inside AddAffection already shows
    // the next reward. The index stored is that of the row found, not simply the old one plus one.
    Game::Save().SetCollectionSheepRewardIndex(m_mapIndex, next.index);
    // Takes away only the need, so a surplus counts towards the next reward: with 120 affection
    // and a need of 100, 20 remain.
    AddAffection(-reward.need_affection);
    GrantReward(reward);
}

void UICollectionSheep::GrantReward(const TableRewardCollectionSheep& reward) const
{
    const int count = reward.reward_count;
    const Swarm swarm{.count = count, .start = m_rewardItem->GetIconPosition()};
    Log::Debug("[Start] Reward Index: {0} / Count : {1}", reward.reward_index, count);
    const TableItemBoost* boost = BoostOf(reward);
    if (boost)
        UIEffectWealth::ShowEffectItemBoost(boost->index, count, boost->icon, swarm);
    else if (const TableItemTimeTicket* ticket = TicketOf(reward))
        UIEffectWealth::ShowEffectItemTimeTicket(ticket->index, count, ticket->time, swarm);
    // The report knows two kinds, so a reward without a boost row is reported as a time ticket.
    AnalyticsManager::Instance()->GetItem(boost ? ITEM_TYPE::Boost : ITEM_TYPE::TimeTicket, ITEM_PLACE_01::Reward,
                                          ITEM_PLACE_02::CollectionSheep, reward.reward_index, count);
}

void UICollectionSheep::OnClickInfo()
{
    UINoticePopup::Show(
        {.contents = Format("{0}\r\n\r\n{1}", Translate("Collection_sheep19"), Translate("Collection_sheep20"))});
}
