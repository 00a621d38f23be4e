/*
 * Settles the choice between an event's single reward and its multiple. The close button and the
 * back key reach ChooseReward through OnClickClose, a rewarded ad through ShowADResult.
 * ChooseReward hides the panel and calls the subclass's RewardResult, which can pay with
 * StartEffectGold.
 */
#include "ui/events/EventRewardPopup.h"

#include "core/UtilBigInteger.h"
#include "game/contents/ContentAchievement.h"
#include "game/systems/GameSystemContents.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/common/UIEffectWealth.h"

namespace {

constexpr int SingleCoins = 15;
constexpr int MultipleCoins = 30;
constexpr float DelayAfterAd = 0.5f;

} // namespace

void EventRewardPopup::OnCreate()
{
    BindButton(m_buttonClose, {this, &EventRewardPopup::OnClickClose});
    m_buttonAD->OnRewarded.Add({this, &EventRewardPopup::ShowADResult});
    m_adCountPanel->Initialize();
}

void EventRewardPopup::Escape()
{
    // Once a reward is chosen the screen is still open for the fly-in, and closing it is left to
    // Release.
    if (m_isReward)
        return;
    PlayButtonSound();
    OnClickClose();
}

void EventRewardPopup::ShowADResult()
{
    if (m_isReward)
        return;
    m_adCountPanel->AddShowADCount();
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::Event, m_adPlace);
    ChooseReward(true);
}

void EventRewardPopup::ChooseReward(bool isMultiple)
{
    // std::exchange sets the flag and returns its old value, so a second call ends here, even one
    // made from within RewardResult.
    if (std::exchange(m_isReward, true))
        return;
    m_objBase->SetActive(false);
    RewardResult(isMultiple);
}

void EventRewardPopup::StartEffectGold(const BigInteger& amount, bool isAds)
{
    // Release is virtual, so a subclass's override runs when the coins have landed.
    UIEffectWealth::ShowGoldEffect(amount, {.count = isAds ? MultipleCoins : SingleCoins,
                                            .spread = Spread::Wide(),
                                            .delay = isAds ? DelayAfterAd : 0,
                                            .text = UtilBigInteger::BigIntegerToString(amount),
                                            .onEnd = {this, &EventRewardPopup::Release}});
}

void EventRewardPopup::ShowAdPercent(int multiple)
{
    SetTextKey(m_textAD, "Event_angelsheep02", multiple * 100);
}

void EventRewardPopup::CountEventAchievement()
{
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::PROGRESS_EVENT, 1);
}
