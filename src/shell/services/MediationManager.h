#pragma once

#include "engine/base/Signal.h"
#include "platform/AdService.h"
#include "shell/services/AdTypes.h"

#include <optional>
#include <string>
#include <vector>

struct AdsIds;

/// One ad unit: its state, and the loading and showing that change it. Without an id it never loads.
class MediationUnit {
public:
    explicit MediationUnit(AdFormat format) : m_format(format) {}

    Signal<AD_STATE> OnChangeState;

    AdFormat GetFormat() const { return m_format; }
    const std::string& GetId() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }

    /// First loads again what failed or expired.
    AD_STATE ReadState();
    void Load();
    /// Loads instead when the service has no ad ready.
    void Show();
    void SetBannerShown(bool isShown);

    void OnReport(AdEvent event);
    void RetryIfDue();

private:
    void SetState(AD_STATE state);
    void RetryLater();
    void ApplyBannerVisibility();

    AdFormat m_format;
    std::string m_id;
    AD_STATE m_state = AD_STATE::NONE;
    /// In game time, which stands still while an ad is on screen.
    std::optional<double> m_retryTime;
    bool m_isBannerShown = false;
};

/// The ad-network layer: keeps every unit loaded, and passes the service's reports on.
class MediationManager : public Tracked {
public:
    struct Handlers {
        Callback<AdFormat> open;
        Callback<AdFormat> close;
        Callback<> rewardComplete;
    };

    MediationManager();

    void Init(Handlers handlers);
    void Tick();

    /// A type that does not exist gives a unit that never loads.
    MediationUnit& GetUnit(REWARD_AD_TYPE type) { return GetUnit(AdFormat::Rewarded, static_cast<int>(type)); }
    MediationUnit& GetUnit(INTERSTITIAL_TYPE type) { return GetUnit(AdFormat::Interstitial, static_cast<int>(type)); }
    MediationUnit& GetUnit(BANNER_TYPE type) { return GetUnit(AdFormat::Banner, static_cast<int>(type)); }

private:
    MediationUnit& GetUnit(AdFormat format, int type);
    void AssignIds(AdFormat format, const std::vector<AdsIds>& ids);
    void OnInitialized();
    void OnReport(const AdReport& report);
    void PassOn(const AdReport& report);

    std::vector<MediationUnit> m_units;
    MediationUnit m_missingUnit{AdFormat::Banner};
    Handlers m_handlers;
};
