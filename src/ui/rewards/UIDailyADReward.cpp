/*
 * Runs the daily ads: a tap notes which reward is due, the finished ad stores it, and the claim
 * moves it to the player. The noted Viewing is used right through to the claim, so the reward
 * shown is the one paid even if the day changes meanwhile. m_isShowingResult spans the time from
 * payment to the end of the closing effect and blocks both leaving and another ad.
 */
#include "ui/rewards/UIDailyADReward.h"

#include "data/ManagerData.h"
#include "game/contents/ContentDailyAd.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(UIDailyADReward);

namespace {

constexpr int HighlightedGems = 20;
constexpr double ResultDelay = 0.15;
constexpr double DisappearSeconds = 1;

ContentDailyAd& DailyAd()
{
    return Game::Contents().DailyAD();
}

// A reward without a boost row leaves the cell as it was.
void ShowBoost(RewardCell& cell, const TableRewardContents& reward)
{
    if (const TableItemBoost* boost = Game::Tables().ItemInfo().GetItemBoostInfo(reward.reward_index))
        cell.ShowBoost(ResourceLoader::LoadIconItemBoost(boost->MultiplyType()), boost->time, reward.reward_count);
}

} // namespace

void UIDailyADReward::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIDailyADReward::Escape});
    BindButton(m_buttonClaim, {this, &UIDailyADReward::OnClickClaim});
    m_buttonShowAd->GetButton()->OnClick.Add({this, &UIDailyADReward::OnClickShowAD});
    m_buttonShowAd->OnRewarded.Add({this, &UIDailyADReward::SetRewardResult});

    m_RewardGemInfo = DailyAd().GetTotalRewardGemInfo();
    m_RewardItemInfo = DailyAd().GetTotalRewardItemInfo();
    SetReawrdBoard();
    RefreshData();
}

void UIDailyADReward::Escape()
{
    if (!m_isShowingResult)
        CloseSelf();
}

void UIDailyADReward::SetReawrdBoard()
{
    // Bounded by both lists, as the number of slots and of table rows may differ.
    for (int i = 0; i < m_arrRewardBoardSlot.Count() && i < std::ssize(m_RewardItemInfo); ++i)
        ShowBoost(*m_arrRewardBoardSlot[i], m_RewardItemInfo[i]);
}

// Hands itself to the countdown as its callback, so the board renews itself when the day ends.
// With 1 reward taken, slot 0 gets the check and the later slots keep their timers.
void UIDailyADReward::RefreshData()
{
    // First, because asking for the next midnight is what starts a new day.
    m_textDailyAdTime->Start(DailyAd().GetNextTime(), {this, &UIDailyADReward::RefreshData});

    const int taken = DailyAd().GetRewardIndex();
    m_gauge->SetProgress(taken, ContentDailyAd::RewardsPerDay);
    for (int i = 0; i < m_arrRewardBoardSlot.Count(); ++i) {
        m_arrRewardBoardCheck[i]->SetActive(i < taken);
        m_arrRewardBoardTimer[i]->SetActive(i >= taken);
    }
    // SetRewardResult reads both lists with at(), which throws outside the range, so the ad is
    // offered only for an index found in both.
    const bool isListed = taken >= 0 && taken < std::ssize(m_RewardGemInfo) && taken < std::ssize(m_RewardItemInfo);
    m_buttonShowAd->SetAvailable(DailyAd().CheckHasReward() && isListed && !m_isShowingResult);
}

// Midnight can pass during the ad and change the current index, so the day and the index are fixed
// at the tap.
void UIDailyADReward::OnClickShowAD()
{
    m_viewing.dayEnd = DailyAd().GetNextTime();
    m_viewing.rewardIndex = DailyAd().GetRewardIndex();
}

void UIDailyADReward::SetRewardResult()
{
    // Set before anything is paid, so a repeated callback returns here without paying twice.
    if (std::exchange(m_isShowingResult, true))
        return;
    m_buttonShowAd->SetAvailable(false);

    const TableRewardContents& gems = m_RewardGemInfo.at(m_viewing.rewardIndex);
    const TableRewardContents& boost = m_RewardItemInfo.at(m_viewing.rewardIndex);
    // Gems and boost go into storage first; OnClickClaim moves them out.
    Game::Wallet().AddStorageGem(gems.reward_count);
    Game::Items().AddItemBoost(boost.reward_index, boost.reward_count);
    // An ad that began yesterday does not use up one of today's.
    if (DailyAd().GetNextTime() == m_viewing.dayEnd)
        DailyAd().SetNextReward();
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Shop, ADS_PLACE::DAILY_ADS);
    After(ResultDelay, {this, &UIDailyADReward::ShowReward});
}

void UIDailyADReward::ShowReward()
{
    PlaySound(SoundSFXType::ItemGet);
    m_animatorReward->SetActive(true);
    m_buttonClaim->SetActive(true);
    const int gems = m_RewardGemInfo.at(m_viewing.rewardIndex).reward_count;
    m_rewardGem->ShowGems(gems);
    m_rewardGem->SetHighlighted(gems >= HighlightedGems);
    ShowBoost(*m_rewardBoost, m_RewardItemInfo.at(m_viewing.rewardIndex));
}

void UIDailyADReward::OnClickClaim()
{
    m_buttonClaim->SetActive(false);
    Game::Wallet().AllTransitionStorageGem(true);
    Game::Items().AllTransitionStorageItemBoost(true);
    // The result still counts as showing, so this updates the board but leaves the ad button off.
    RefreshData();
    StartRoutine(CloseEffect());
}

Routine UIDailyADReward::CloseEffect()
{
    m_animatorReward->Play("Disappear");
    co_await RealSeconds(DisappearSeconds);
    m_animatorReward->SetActive(false);
    // Must be cleared before the refresh, which would otherwise keep the ad button unavailable.
    // The popup then stays open only if a reward is left and the day is still that of the tap.
    m_isShowingResult = false;
    RefreshData();
    if (!DailyAd().CheckHasReward() || DailyAd().GetNextTime() != m_viewing.dayEnd)
        CloseSelf();
}
