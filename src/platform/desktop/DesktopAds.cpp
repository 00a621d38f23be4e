/*
 * Plays the part of an ad network with a set of ready units. Load puts a unit into the set, Show
 * takes it out and opens a card, and the card's signals become the ad reports. Initialize has to
 * come first, because it stores the callback through which the other methods report.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/base/Log.h"
#include "platform/desktop/StandInCards.h"

void DesktopAds::Initialize(const Configuration&, Callback<> initialized, Callback<const AdReport&> report)
{
    m_report = std::move(report);
    // Starting cannot fail: a failing service shows itself in the loads that follow.
    Answer([initialized] { initialized(); });
}

void DesktopAds::ShowDebugger()
{
    Log::Info("Ads are the desktop's stand-in, which is set to '{}'", GetMode());
}

void DesktopAds::Load(AdFormat format, const std::string& unitId)
{
    Answer([this, format, unitId](bool isSuccess) {
        const bool isLoaded = isSuccess && format != AdFormat::Banner;
        // The set holds a unit once, so loading it twice still allows only one showing.
        if (isLoaded)
            m_readyUnits.insert(unitId);
        m_report({format, isLoaded ? AdEvent::Loaded : AdEvent::LoadFailed, unitId});
    });
}

void DesktopAds::Show(AdFormat format, const std::string& unitId)
{
    // The ad is used up at the call, not at the answer: a second Show in between finds nothing,
    // and after a failed showing the unit must be loaded again.
    const bool wasReady = m_readyUnits.erase(unitId) > 0;
    Answer([this, format, unitId, wasReady](bool isSuccess) {
        const bool isShown = isSuccess && wasReady && OpenCard(format, unitId);
        m_report({format, isShown ? AdEvent::Displayed : AdEvent::DisplayFailed, unitId});
    });
}

bool DesktopAds::OpenCard(AdFormat format, const std::string& unitId)
{
    auto* card = StandInCard::Open<StandInAd>("StandIn/Ad");
    if (!card)
        return false;
    // The outer references serve only during OpenCard. Each callback carries its own copy of the
    // report, since the card outlives this call.
    const auto reporting = [&](AdEvent event) {
        return Callback<>(this, [this, report = AdReport{format, event, unitId}] { m_report(report); });
    };
    card->SetRewarded(format == AdFormat::Rewarded);
    if (format == AdFormat::Rewarded)
        card->OnWatched.Add(reporting(AdEvent::RewardReceived));
    card->OnClicked.Add(reporting(AdEvent::Clicked));
    card->OnClosed.Add(reporting(AdEvent::Hidden));
    return true;
}
