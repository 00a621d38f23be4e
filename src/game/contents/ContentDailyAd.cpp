/*
 * The position among the day's ads and the next reset time are kept in the save, not in this
 * class. The reset renews itself: each firing registers the timer for the following day and then
 * tells the listeners.
 */
#include "game/contents/ContentDailyAd.h"

#include "data/ManagerData.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemTimer.h"

namespace {

// The member pointer picks the reward column to read, so gems and items share one loop. A row
// whose reward isn't found adds nothing to the list.
std::vector<TableRewardContents> RewardsInColumn(int TableRewardDailyAd::*column)
{
    std::vector<TableRewardContents> rewards;
    for (const TableRewardDailyAd& ad : Game::Tables().ItemInfo().GetDailyAdInfo())
        if (const TableRewardContents* reward = Game::Wallet().GetTableRewardContents(ad.contents_type, ad.*column))
            rewards.push_back(*reward);
    return rewards;
}

} // namespace

int ContentDailyAd::GetRewardIndex() const
{
    return Game::Save().DailyAdReward().GetDailyReardIndex();
}

void ContentDailyAd::SetNextReward()
{
    // No upper limit is applied here. Taking the third reward moves the position from 2 to 3,
    // which is where CheckHasReward turns false.
    Game::Save().DailyAdReward().SetDailyRewardIndex(GetRewardIndex() + 1);
}

DateTime ContentDailyAd::GetNextTime()
{
    return Game::Save().DailyAdReward().GetDailyTime();
}

std::vector<TableRewardContents> ContentDailyAd::GetCurrentReward(int index) const
{
    return Game::Tables().ItemInfo().GetDailyAdRewardListInfo(index);
}

std::vector<TableRewardContents> ContentDailyAd::GetTotalRewardGemInfo() const
{
    return RewardsInColumn(&TableRewardDailyAd::reward1_index);
}

std::vector<TableRewardContents> ContentDailyAd::GetTotalRewardItemInfo() const
{
    return RewardsInColumn(&TableRewardDailyAd::reward2_index);
}

void ContentDailyAd::RegisterTimerDailyReset()
{
    Game::Timer().CreateTimer(EventContentType::EventDailyAd, GetNextTime(), {},
                              {this, &ContentDailyAd::OnEventDailyReset});
}

void ContentDailyAd::OnEventDailyReset(int /*type*/, TimeSpan /*time*/)
{
    // Registering comes first because it calls GetNextTime, which starts the rewards over.
    // Listeners told afterwards then read the new count.
    RegisterTimerDailyReset();
    EventResetDailyAd.Send();
}
