#pragma once

#include "platform/AdService.h"
#include "platform/desktop/StandIn.h"

#include <set>

/// Shows a card with a countdown in place of an ad. It has no banners: they fail to load.
class DesktopAds final : public AdService, public StandIn {
public:
    void Initialize(const Configuration& configuration, Callback<> initialized,
                    Callback<const AdReport&> report) override;
    void ShowDebugger() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override { return m_readyUnits.contains(unitId); }
    void Show(AdFormat format, const std::string& unitId) override;
    void HideBanner(const std::string&) override {}

private:
    bool OpenCard(AdFormat format, const std::string& unitId);

    Callback<const AdReport&> m_report;
    std::set<std::string> m_readyUnits;
};
