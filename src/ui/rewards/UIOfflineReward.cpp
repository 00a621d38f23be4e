/*
 * Offers the gold earned during an absence and pays it through Pay, whichever way the popup is
 * left. The plain buttons and the back key pay the amount shown, and a finished ad pays three
 * times that with more coins in the effect. SetCoin keeps the amount and its text in step while
 * the popup is open.
 */
#include "ui/rewards/UIOfflineReward.h"

#include "core/UtilBigInteger.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/common/UIEffectWealth.h"

REGISTER_COMPONENT(UIOfflineReward);

namespace {
constexpr int AdMultiple = 3;
constexpr int PlainCoins = 15;
constexpr int AdCoins = 30;
constexpr float AdCoinDelay = 0.5f;
} // namespace

void UIOfflineReward::OnCreate()
{
    BindButton(m_btnClose, {this, &UIOfflineReward::OnClickReceive});
    BindButton(m_btnReceive, {this, &UIOfflineReward::OnClickReceive});
    m_btnReceiveAds->OnRewarded.Add({this, &UIOfflineReward::CallbackAdsRewardSuccess});
    // The label takes a percentage, so a multiple of 3 is passed as 300.
    SetTextKey(m_textBtnReceive, "Offline_reward02", AdMultiple * 100);
    m_adsCountPanel->Initialize();

    // Leaving again while this is open adds to the absence.
    ListenWhileActive(Game::Notice().NoticeChangeOfflineReward, this, &UIOfflineReward::SetCoin);
    SetCoin();
}

void UIOfflineReward::Escape()
{
    PlayButtonSound();
    OnClickReceive();
}

void UIOfflineReward::SetCoin()
{
    m_rewardGold = Game::Contents().OfflineReward().GetOfflineGold();
    m_textRewardCoin->SetText(UtilBigInteger::BigIntegerToString(m_rewardGold));
}

void UIOfflineReward::OnClickReceive()
{
    Pay(m_rewardGold, PlainCoins, 0);
}

void UIOfflineReward::CallbackAdsRewardSuccess()
{
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Event, ADS_PLACE::OfflineReward);
    m_adsCountPanel->AddShowADCount();
    // With 1000 gold on show, this pays 3000.
    Pay(m_rewardGold * AdMultiple, AdCoins, AdCoinDelay);
}

// The open check lets one payment through: a second press, or an ad that finishes after the popup
// was closed, does nothing.
void UIOfflineReward::Pay(const BigInteger& gold, int coinCount, float delay)
{
    if (!IsOpen())
        return;
    Game::Contents().OfflineReward().RecieveOfflineReward();
    UIEffectWealth::ShowGoldEffect(gold, {.count = coinCount,
                                          .spread = Spread::Wide(),
                                          .delay = delay,
                                          .text = UtilBigInteger::BigIntegerToString(gold)});
    CloseSelf();
}
