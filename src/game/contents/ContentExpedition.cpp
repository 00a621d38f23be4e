/*
 * Moves the saved expeditions through their states: CLOSE, WAIT_OPEN, then ENABLE or DISABLE,
 * EXPEDITING, COMEPLTE, and after the reward back to ENABLE or DISABLE. The end of a wait is a
 * stored time, and its timer only prompts a check. Timers, gem notices and SendExpedition all go
 * through CheckExpeditionState, which decides from the clock and the wallet. Sending one
 * expedition also starts the opening of the next type.
 */
#include "game/contents/ContentExpedition.h"

#include "data/ManagerData.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentCollection.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "shell/services/AnalyticsManager.h"

#include <algorithm>

namespace {

using enum EXPEDITION_STATE;

constexpr double FirstFreeTripSeconds = 300;

RecordList<DataSaveExpedition> Expeditions()
{
    return Game::Save().UserData().m_dicExpeditions.Values();
}

bool IsWaiting(const DataSaveExpedition& expedition)
{
    return expedition.m_state == WAIT_OPEN || expedition.m_state == EXPEDITING;
}

void ReportItem(ITEM_TYPE type, int index)
{
    AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Reward, ITEM_PLACE_02::Expedition, index, 1);
}

} // namespace

void ContentExpedition::Initialize()
{
    // Timers are set from the saved end times. Waits that ran out while the game was closed are
    // settled by the gem check at the end, which looks at the clock too.
    for (const auto& expedition : Expeditions())
        if (IsWaiting(*expedition))
            RegisterTimer(*expedition);
    Game::Notice().NoticeChangeGem.AddEventListener({this, &ContentExpedition::CheckExpeditionChangeGem});
    SetExpeditionAlertType(Game::Save().IsEnableAlarmExpedition());
    // Gems that were still in flight when the game was left have arrived without a notice.
    CheckExpeditionChangeGem(Game::Wallet().GetGem());
}

void ContentExpedition::OpenExpedition(EXPEDITION_TYPE type)
{
    const auto expedition = Game::Progress().GetDataSaveExpedition(type);
    // SendExpedition calls this for the next type on every trip, so a type that is already past
    // CLOSE, or that has no record, must end here unchanged.
    if (!expedition || expedition->m_state != CLOSE)
        return;
    const TableExpedition* row = Game::Progress().GetDataTableExpedition(type);
    if (!row)
        return;
    SetExpeditionState(*expedition, WAIT_OPEN);
    StartWait(*expedition, TimeSpan::FromHours(row->openTime_hour));
    Game::Notice().NoticeChangeExpedition.SendEventNotice();
}

void ContentExpedition::SendExpedition(DataSaveExpedition& expedition)
{
    // Refreshed first, so that the test for ENABLE rests on the present gem count and not on an
    // earlier check.
    CheckExpeditionState(expedition);
    const TableExpedition* row = Game::Progress().GetDataTableExpedition(expedition.m_type);
    if (!row || expedition.m_state != ENABLE)
        return;

    // Has to be read before m_isEverExpedition is set below, or the short first trip of 300
    // seconds would never be given.
    const bool isFirstFreeTrip =
        expedition.m_type == EXPEDITION_TYPE::EXPEDITION_FREE && !expedition.m_isEverExpedition;
    SetExpeditionState(expedition, EXPEDITING);
    StartWait(expedition,
              isFirstFreeTrip ? TimeSpan::FromSeconds(FirstFreeTripSeconds) : TimeSpan::FromHours(row->time_hour));
    expedition.m_isEverExpedition = true;

    // Paid only once the state is EXPEDITING and the end time lies ahead. A gem notice rechecks
    // all expeditions, and one still at ENABLE would drop to DISABLE if the remaining gems no
    // longer covered its cost.
    Game::Wallet().AddGem(-row->opencost_gems);
    if (row->opencost_gems > 0)
        AnalyticsManager::Instance()->UseResource(RESOURCE_TYPE::ETC, ITEM_ID::Expedition, CURRENCY::Gem,
                                                  static_cast<float>(row->opencost_gems));
    OpenExpedition(static_cast<EXPEDITION_TYPE>(static_cast<int>(expedition.m_type) + 1));
    Game::Notice().NoticeChangeExpedition.SendEventNotice();
}

void ContentExpedition::RewardExpedition(DataSaveExpedition& expedition)
{
    if (expedition.m_state != COMEPLTE)
        return;
    // The draw comes first, since the loop below grants what it left in the list.
    Game::Progress().SetExpeditionReward(expedition);
    for (const auto& reward : Game::Tables().LocalData().GetListRewardExpedition())
        Grant(*reward);
    // OPEN is only a stepping stone. The check below turns it into ENABLE or DISABLE, and that
    // change refreshes the alert and sends the notice.
    expedition.m_state = OPEN;
    CheckExpeditionState(expedition);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::EXPEDITION_COMPLETE, 1);
}

void ContentExpedition::Grant(const DataExpeditionReward& reward)
{
    // The meaning of value depends on the type. For COIN it is seconds of production, so 60 at
    // 1,000 gold per second pays 60,000. For GEM it is multiplied, so 4 pays 20 gems. For the
    // other rewards it says which item to give, not how many.
    switch (reward.type) {
    case EXPEDITION_REWARD_TYPE::NONE:
        break;
    case EXPEDITION_REWARD_TYPE::COIN:
        Game::Wallet().AddStorageGold(Game::Wallet().GetProductPerSecond() * reward.value);
        break;
    case EXPEDITION_REWARD_TYPE::GEM:
        Game::Wallet().AddStorageGem(reward.value * GemsPerRewardValue);
        AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::ETC, ITEM_ID::Expedition, CURRENCY::Gem,
                                                  static_cast<float>(reward.value * GemsPerRewardValue));
        break;
    case EXPEDITION_REWARD_TYPE::GOODS:
        Game::Contents().Collection().AddProduct(reward.value, 1);
        break;
    case EXPEDITION_REWARD_TYPE::TIMETICKET:
        Game::Items().AddItemTimeTicket(reward.value, 1);
        ReportItem(ITEM_TYPE::TimeTicket, reward.value);
        break;
    case EXPEDITION_REWARD_TYPE::BOOST:
        Game::Items().AddItemBoost(reward.value, 1);
        ReportItem(ITEM_TYPE::Boost, reward.value);
        break;
    case EXPEDITION_REWARD_TYPE::ART:
        Game::Progress().AddArt(reward.value);
        break;
    }
}

void ContentExpedition::CheckExpeditionState(DataSaveExpedition& expedition)
{
    // Kept so that two steps in one call, such as WAIT_OPEN to OPEN to ENABLE, send a single
    // notice at the end.
    const EXPEDITION_STATE before = expedition.m_state;
    if (IsWaiting(expedition) && DateTime::Now() >= expedition.m_completeTime)
        SetExpeditionState(expedition, before == WAIT_OPEN ? OPEN : COMEPLTE);

    // CLOSE, the two waiting states and COMEPLTE are left alone here, so gems can't alter a trip
    // under way or a reward not yet taken. With a cost of 20, a wallet of 20 gives ENABLE and 19
    // gives DISABLE. A missing table row also gives DISABLE.
    if (const EXPEDITION_STATE state = expedition.m_state; state == OPEN || state == ENABLE || state == DISABLE) {
        const TableExpedition* row = Game::Progress().GetDataTableExpedition(expedition.m_type);
        SetExpeditionState(expedition, row && Game::Wallet().GetGem() >= row->opencost_gems ? ENABLE : DISABLE);
    }
    if (expedition.m_state != before)
        Game::Notice().NoticeChangeExpedition.SendEventNotice();
}

void ContentExpedition::CheckExpeditionState(EXPEDITION_TYPE type)
{
    if (const auto expedition = Game::Progress().GetDataSaveExpedition(type))
        CheckExpeditionState(*expedition);
}

void ContentExpedition::CheckExpeditionChangeGem(int /*gems*/)
{
    // The amount passed in isn't needed, because each check reads the wallet itself.
    for (const auto& expedition : Expeditions())
        CheckExpeditionState(*expedition);
}

void ContentExpedition::SetExpeditionState(DataSaveExpedition& expedition, EXPEDITION_STATE state)
{
    // std::exchange hands back the old state, so the alert is worked out again only on a real
    // change, and after the new state is stored.
    if (std::exchange(expedition.m_state, state) != state)
        SetExpeditionAlertType(Game::Save().IsEnableAlarmExpedition());
}

void ContentExpedition::StartWait(DataSaveExpedition& expedition, TimeSpan length)
{
    // The end time must be stored before RegisterTimer reads it. The full length is kept beside it
    // in seconds, so a wait of 2 hours stores 7200.
    expedition.m_completeTime = DateTime::Now() + length;
    expedition.m_maxTime = static_cast<float>(length.TotalSeconds());
    RegisterTimer(expedition);
}

void ContentExpedition::RegisterTimer(const DataSaveExpedition& expedition)
{
    // The expedition's type is the timer's key and comes back as the callback's int, which is how
    // the callback finds the record again.
    Game::Timer().CreateTimer(expedition.m_type, expedition.m_completeTime, {},
                              {this, &ContentExpedition::CallbackCompleteExpedition});
}

void ContentExpedition::CallbackCompleteExpedition(int type, TimeSpan /*time*/)
{
    CheckExpeditionState(static_cast<EXPEDITION_TYPE>(type));
}

void ContentExpedition::SetExpeditionAlertType(bool isActive)
{
    // Listeners hear only of real changes, however often the alert is worked out.
    if (GetExpeiditionAlert() == isActive)
        return;
    Game::Tables().LocalData().SetExpeditionAlert(isActive);
    Game::Notice().NoticeChangeExpeditionAlert.SendEventNotice();
}

bool ContentExpedition::GetExpeiditionAlert() const
{
    return Game::Tables().LocalData().GetAlertExpedition();
}

bool ContentExpedition::GetIsAnyLeavingExpedition() const
{
    // Counts only trips under way. An expedition waiting to open, or back with its reward untaken,
    // doesn't qualify.
    return std::ranges::any_of(Expeditions(), [](const auto& expedition) { return expedition->m_state == EXPEDITING; });
}

bool ContentExpedition::IsShownExpeditionGuide()
{
    // Read before it is marked, or even the first call would return true. Merely asking uses up
    // the first showing.
    const bool wasShown = Game::Progress().IsShownExpeditionGuide();
    Game::Progress().ShowExpeditionGuide();
    return wasShown;
}
