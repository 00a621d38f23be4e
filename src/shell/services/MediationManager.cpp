/*
 * Keeps a flat list of ad units loaded through the platform's ad service and turns the service's
 * reports into unit states and game callbacks. The constructor builds the units, Init gives them
 * ids and starts the service, and OnInitialized begins the first loads. After that OnReport finds
 * the unit by its id, tells the handlers and attribution, then lets the unit change its state.
 * Tick must keep running, because delayed retries start from there.
 */
#include "shell/services/MediationManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"
#include "platform/ServiceSettings.h"
#include "shell/services/AttributionManager.h"

#include <algorithm>

namespace {

// Added to game time: a load that fails at 12.0 is tried again in the first Tick at or after 17.0.
constexpr double RetrySeconds = 5;

// Takes MAX as the count, which holds while the types are numbered from 0 without gaps and MAX
// stays last.
int UnitCount(AdFormat format)
{
    if (format == AdFormat::Banner)
        return static_cast<int>(BANNER_TYPE::MAX);
    return format == AdFormat::Rewarded ? static_cast<int>(REWARD_AD_TYPE::MAX)
                                        : static_cast<int>(INTERSTITIAL_TYPE::MAX);
}

ATTRIBUTION_AD_TYPE AttributionType(AdFormat format)
{
    if (format == AdFormat::Banner)
        return ATTRIBUTION_AD_TYPE::BANNER;
    return format == AdFormat::Rewarded ? ATTRIBUTION_AD_TYPE::REWARD : ATTRIBUTION_AD_TYPE::INTERSTITIAL;
}

void LogReport(const AdReport& report)
{
    if (report.event == AdEvent::LoadFailed || report.event == AdEvent::DisplayFailed)
        Log::Error("{} ad {}: {}", report.format, report.event, report.unitId);
    else
        Log::Info("{} ad {}: {}", report.format, report.event, report.unitId);
}

} // namespace

// Reading can change the state: a failed or expired unit starts a load here, without waiting for
// its retry time, and the caller gets the state as it stands after that.
AD_STATE MediationUnit::ReadState()
{
    const bool hasExpired =
        m_format == AdFormat::Interstitial && m_state == AD_STATE::LOAD_SUCCESS && !Platform::GetAds().IsReady(m_id);
    if (hasExpired || m_state == AD_STATE::LOAD_FAIL)
        Load();
    return m_state;
}

void MediationUnit::Load()
{
    // A request during a running load is dropped, so one unit has at most one load under way.
    if (m_id.empty() || m_state == AD_STATE::LOADING)
        return;
    // A retry that is still waiting must not disturb the ad that this load brings.
    m_retryTime.reset();
    // Set before the call, so that a report arriving during it is not overwritten with LOADING.
    SetState(AD_STATE::LOADING);
    Platform::GetAds().Load(m_format, m_id);
}

void MediationUnit::Show()
{
    // Nothing is shown in this case and no handler is told; the caller has to ask again once the
    // unit has loaded.
    if (!Platform::GetAds().IsReady(m_id)) {
        Load();
        return;
    }
    SetState(AD_STATE::PLAYING);
    Platform::GetAds().Show(m_format, m_id);
}

void MediationUnit::SetBannerShown(bool isShown)
{
    // Kept even while no banner is loaded: a wish made during LOADING is carried out when the
    // Loaded report comes.
    m_isBannerShown = isShown;
    ApplyBannerVisibility();
}

void MediationUnit::ApplyBannerVisibility()
{
    if (m_format != AdFormat::Banner || m_state != AD_STATE::LOAD_SUCCESS)
        return;
    if (m_isBannerShown)
        Platform::GetAds().Show(m_format, m_id);
    else
        Platform::GetAds().HideBanner(m_id);
}

void MediationUnit::OnReport(AdEvent event)
{
    switch (event) {
    case AdEvent::Loaded:
        SetState(AD_STATE::LOAD_SUCCESS);
        ApplyBannerVisibility();
        break;
    case AdEvent::LoadFailed:
        // A banner gets no timed retry; after a failure it loads again through ReadState or a
        // direct Load.
        if (m_format != AdFormat::Banner)
            RetryLater();
        // Comes after RetryLater because a listener may call ReadState and so start a load at
        // once. That load clears the retry; in the other order the retry would be set afterwards
        // and stay.
        SetState(AD_STATE::LOAD_FAIL);
        break;
    case AdEvent::DisplayFailed:
        // A rewarded ad waits before it loads again, and its state stays as it was until then;
        // other formats load at once.
        if (m_format == AdFormat::Rewarded)
            RetryLater();
        else
            Load();
        break;
    case AdEvent::Hidden:
        Load();
        break;
    default:
        break;
    }
}

void MediationUnit::RetryLater()
{
    m_retryTime = Time::GameTime() + RetrySeconds;
}

void MediationUnit::RetryIfDue()
{
    if (m_retryTime && Time::GameTime() >= *m_retryTime) {
        // Cleared here as well, since Load returns before its own reset while a load is running,
        // and the retry would then come up again in the next Tick.
        m_retryTime.reset();
        Load();
    }
}

void MediationUnit::SetState(AD_STATE state)
{
    // Stored before the signal, so that listeners who read the unit see the new state. The signal
    // goes out even when the state is the same as before.
    m_state = state;
    OnChangeState.Send(state);
}

MediationManager::MediationManager()
{
    // Units of one format stand side by side, which GetUnit relies on. The list does not grow
    // after this, so references to units stay valid.
    for (const AdFormat format : EnumValues<AdFormat>())
        m_units.insert(m_units.end(), UnitCount(format), MediationUnit(format));
}

void MediationManager::Init(Handlers handlers)
{
    m_handlers = std::move(handlers);
    const AdsSetting& setting = ServiceSettings::Get().ads;
    AssignIds(AdFormat::Banner, setting.bannerID);
    AssignIds(AdFormat::Interstitial, setting.interstitialID);
    AssignIds(AdFormat::Rewarded, setting.rewardID);
    // Comes last because the service's answers need the handlers and the ids.
    Platform::GetAds().Initialize({setting.mediationSdkKey, setting.IsEnableLog, setting.testDeviceIDs},
                                  {this, &MediationManager::OnInitialized}, {this, &MediationManager::OnReport});
}

void MediationManager::AssignIds(AdFormat format, const std::vector<AdsIds>& ids)
{
    // With a wrong count the whole format stays without ids, rather than pairing ids with the
    // wrong types.
    if (std::ssize(ids) != UnitCount(format)) {
        Log::Error("The service settings list {} {} ad units; list exactly {}", ids.size(), format, UnitCount(format));
        return;
    }
    for (int type = 0; type < UnitCount(format); ++type)
        GetUnit(format, type).SetId(ids[type].GetID());
}

MediationUnit& MediationManager::GetUnit(AdFormat format, int type)
{
    if (type < 0 || type >= UnitCount(format))
        return m_missingUnit;
    // Finds the format's first unit and counts on from there: if 2 banners came first,
    // interstitial type 1 would be at index 2 + 1 = 3.
    return *(std::ranges::find(m_units, format, &MediationUnit::GetFormat) + type);
}

void MediationManager::Tick()
{
    for (MediationUnit& unit : m_units)
        unit.RetryIfDue();
}

void MediationManager::OnInitialized()
{
    if (ServiceSettings::Get().ads.IsEnableLog) {
        Log::Info("The ad service is initialised");
        Platform::GetAds().ShowDebugger();
    }
    for (MediationUnit& unit : m_units)
        unit.Load();
}

void MediationManager::OnReport(const AdReport& report)
{
    if (ServiceSettings::Get().ads.IsEnableLog)
        LogReport(report);
    const auto unit = std::ranges::find(m_units, report.unitId, &MediationUnit::GetId);
    if (unit == m_units.end())
        return;
    // Handlers run before the unit changes: at Hidden, close is called before the next load
    // begins.
    PassOn(report);
    unit->OnReport(report.event);
}

void MediationManager::PassOn(const AdReport& report)
{
    switch (report.event) {
    case AdEvent::Displayed:
        AttributionManager::Instance()->ShowAD(AttributionType(report.format));
        m_handlers.open(report.format);
        break;
    // A failed display also calls close, possibly with no open before it, so handlers must not
    // count on pairs.
    case AdEvent::DisplayFailed:
    case AdEvent::Hidden:
        m_handlers.close(report.format);
        break;
    case AdEvent::Clicked:
        AttributionManager::Instance()->ClickAD(AttributionType(report.format));
        break;
    case AdEvent::RewardReceived:
        m_handlers.rewardComplete();
        break;
    default:
        break;
    }
}
