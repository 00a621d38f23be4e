#pragma once

#include "engine/base/Signal.h"
#include "shell/services/AdTypes.h"
#include "shell/services/Facade.h"

#include <deque>
#include <memory>

class MediationManager;
enum class AdFormat : int;

/// Shows ads, and holds the game still while one is on screen.
class AdManager : public Facade<AdManager>, public Ticker {
public:
    AdManager();
    ~AdManager() override;

    void Init();

    /// The callbacks run on a later frame, in the order the service reports; closing early gives no `onRewarded`.
    /// When the ad is not ready none of them runs, so a caller that blocks input needs a time-out of its own.
    void ShowReward(REWARD_AD_TYPE type, Callback<> onOpen, Callback<> onClose, Callback<> onRewarded);
    /// An ad button is usable at LOAD_SUCCESS. Asking about a unit that failed loads it again.
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type = REWARD_AD_TYPE::NORMAL);
    void AddEventChangeRewardState(Callback<REWARD_AD_STATE> listener, REWARD_AD_TYPE type = REWARD_AD_TYPE::NORMAL);
    void RemoveEventChangeRewardState(const Callback<REWARD_AD_STATE>& listener,
                                      REWARD_AD_TYPE type = REWARD_AD_TYPE::NORMAL);

    /// When there is nothing to show, both callbacks run before this returns.
    void ShowInterstitial(INTERSTITIAL_TYPE type, Callback<> onOpen = {}, Callback<> onClose = {});
    INTERSTITIAL_STATE GetInsterstitialState(INTERSTITIAL_TYPE type);
    void AddChangeInterstitialStateEvent(Callback<INTERSTITIAL_STATE> listener, INTERSTITIAL_TYPE type);
    void RemoveChangeInterstitialStateEvent(const Callback<INTERSTITIAL_STATE>& listener, INTERSTITIAL_TYPE type);

    /// For when the application goes to the background.
    void SetPauseTime();
    /// For when it comes back: shows an interstitial after an absence that the game itself did not cause.
    void ShowPauseInterstitial();
    /// False spares the player the interstitial at the next return.
    void SetPauseAds(bool isAllowed) { m_mayShowPauseAd = isAllowed; }

    void SetRemoveAds(bool isRemoved);
    void ShowBanner(BANNER_TYPE type);
    void HideBanner(BANNER_TYPE type);
    BANNER_STATE GetBannerState(BANNER_TYPE type);

    void Tick() override;

private:
    /// What the screen that asked for an ad wants to hear.
    struct Request {
        Callback<> onOpen, onClose, onRewarded;
    };

    void SetAdOnScreen(AdFormat format, bool isOnScreen);

    std::unique_ptr<MediationManager> m_adsManager;
    std::deque<Callback<>> m_queueCallbacks;
    Request m_interstitial;
    Request m_reward;
    bool m_isEnableRemoveAds = false;
    bool m_isAdOnScreen = false;
    bool m_mayShowPauseAd = false;
    double m_pauseStartTime = 0;
};
