/*
 * Passes requests for rewarded ads, interstitials and banners to the unit of their type in the
 * mediation layer, and brings that layer's answers back to the callers. Open, close and reward
 * reports don't call a caller directly: they queue its callback, and Tick runs the queue. One flag
 * decides whether returning from the background may cost an interstitial; showing a rewarded ad or
 * asking for an interstitial clears it, and the next return sets it again.
 */
#include "shell/services/AdManager.h"

#include "engine/base/Time.h"
#include "shell/Managers.h"
#include "shell/services/InAppManager.h"
#include "shell/services/MediationManager.h"

namespace {

/// An absence must be longer than this to end in an interstitial.
constexpr double ShortAbsenceSeconds = 10;

} // namespace

AdManager::AdManager() : m_adsManager(std::make_unique<MediationManager>()) {}

AdManager::~AdManager() = default;

void AdManager::Init()
{
    m_adsManager->Init({.open = [this](AdFormat format) { SetAdOnScreen(format, true); },
                        .close = [this](AdFormat format) { SetAdOnScreen(format, false); },
                        .rewardComplete = [this] { m_queueCallbacks.push_back(m_reward.onRewarded); }});
    m_mayShowPauseAd = true;
}

void AdManager::SetAdOnScreen(AdFormat format, bool isOnScreen)
{
    // The flag and the system pause change at once, while the caller's callback waits in the queue
    // for Tick.
    m_isAdOnScreen = isOnScreen;
    if (Managers* managers = Managers::Instance())
        managers->SetSystemPause(isOnScreen);
    const Request& request = format == AdFormat::Rewarded ? m_reward : m_interstitial;
    // Queues a copy, so a later request that replaces the stored callbacks doesn't change what is
    // already waiting.
    m_queueCallbacks.push_back(isOnScreen ? request.onOpen : request.onClose);
}

void AdManager::Tick()
{
    m_adsManager->Tick();
    while (!m_queueCallbacks.empty()) {
        // Taken off the queue before it runs. Whatever a callback queues in turn still runs in
        // this same loop.
        const Callback<> callback = std::move(m_queueCallbacks.front());
        m_queueCallbacks.pop_front();
        callback();
    }
}

void AdManager::ShowReward(REWARD_AD_TYPE type, Callback<> onOpen, Callback<> onClose, Callback<> onRewarded)
{
    // Ads being removed plays no part here: rewarded ads stay available.
    m_reward = {std::move(onOpen), std::move(onClose), std::move(onRewarded)};
    m_mayShowPauseAd = false;
    m_adsManager->GetUnit(type).Show();
}

REWARD_AD_STATE AdManager::GetRewardState(REWARD_AD_TYPE type)
{
    return m_adsManager->GetUnit(type).ReadState();
}

void AdManager::AddEventChangeRewardState(Callback<REWARD_AD_STATE> listener, REWARD_AD_TYPE type)
{
    m_adsManager->GetUnit(type).OnChangeState.Add(std::move(listener));
}

void AdManager::RemoveEventChangeRewardState(const Callback<REWARD_AD_STATE>& listener, REWARD_AD_TYPE type)
{
    m_adsManager->GetUnit(type).OnChangeState.Remove(listener);
}

void AdManager::ShowInterstitial(INTERSTITIAL_TYPE type, Callback<> onOpen, Callback<> onClose)
{
    if (!m_isEnableRemoveAds) {
        m_mayShowPauseAd = false;
        if (GetInsterstitialState(type) == INTERSTITIAL_STATE::LOAD_SUCCESS) {
            // Stored only once the unit is known to be loaded, so a request that can't be met
            // leaves the earlier callbacks in place.
            m_interstitial = {std::move(onOpen), std::move(onClose)};
            m_adsManager->GetUnit(type).Show();
            return;
        }
    }
    onOpen();
    onClose();
}

INTERSTITIAL_STATE AdManager::GetInsterstitialState(INTERSTITIAL_TYPE type)
{
    return m_adsManager->GetUnit(type).ReadState();
}

void AdManager::AddChangeInterstitialStateEvent(Callback<INTERSTITIAL_STATE> listener, INTERSTITIAL_TYPE type)
{
    m_adsManager->GetUnit(type).OnChangeState.Add(std::move(listener));
}

void AdManager::RemoveChangeInterstitialStateEvent(const Callback<INTERSTITIAL_STATE>& listener, INTERSTITIAL_TYPE type)
{
    m_adsManager->GetUnit(type).OnChangeState.Remove(listener);
}

void AdManager::SetPauseTime()
{
    m_pauseStartTime = Time::RealTime();
}

void AdManager::ShowPauseInterstitial()
{
    // Strictly longer: an absence of exactly 10 seconds shows nothing, one of 10.5 may.
    const bool wasAwayLong = Time::RealTime() - m_pauseStartTime > ShortAbsenceSeconds;
    if (m_mayShowPauseAd && wasAwayLong && !m_isAdOnScreen && !InAppManager::Instance()->IsPurchasing())
        ShowInterstitial(INTERSTITIAL_TYPE::NORMAL);
    // Has to come last, since ShowInterstitial clears the flag. A refusal thus counts for one
    // return only.
    m_mayShowPauseAd = true;
}

void AdManager::SetRemoveAds(bool isRemoved)
{
    m_isEnableRemoveAds = isRemoved;
    // Banners already on screen have to be hidden here, because ShowBanner only checks the flag
    // when called. Passing false brings none of them back.
    if (isRemoved)
        for (const BANNER_TYPE type : EnumValues<BANNER_TYPE>())
            HideBanner(type);
}

void AdManager::ShowBanner(BANNER_TYPE type)
{
    if (!m_isEnableRemoveAds)
        m_adsManager->GetUnit(type).SetBannerShown(true);
}

void AdManager::HideBanner(BANNER_TYPE type)
{
    m_adsManager->GetUnit(type).SetBannerShown(false);
}

BANNER_STATE AdManager::GetBannerState(BANNER_TYPE type)
{
    return m_adsManager->GetUnit(type).ReadState();
}
