#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"

#include <string>
#include <vector>

NAMED_ENUM(AdFormat, Banner, Interstitial, Rewarded);
NAMED_ENUM(AdEvent, Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Clicked, RewardReceived, RevenuePaid);

struct AdReport {
    AdFormat format;
    AdEvent event;
    std::string unitId;
};

/// The ad-mediation service. It reports on the main thread.
class AdService {
public:
    struct Configuration {
        std::string appKey;
        bool isVerbose = false;
        std::vector<std::string> testDeviceIds;
    };

    virtual ~AdService() = default;

    virtual void Initialize(const Configuration& configuration, Callback<> initialized,
                            Callback<const AdReport&> report) = 0;
    virtual void ShowDebugger() = 0;

    /// Loading a banner creates it, hidden, at the bottom centre of the screen.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
};
