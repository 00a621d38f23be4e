/*
 * Runs the building site's display and the ways to end a construction early. Enabling it starts
 * two routines, one that redraws the time left and finishes at zero, and one that holds the ad
 * button back during its cool-down. Both work from times in the wasteland's record, so they pick
 * up where they should after a reload. Gems, the free finish and the countdown all meet in Finish,
 * which sends the wasteland the Unlock command. Initialize must have set the wasteland before the
 * component is enabled.
 */
#include "game/structures/WastelandConstruction.h"

#include "data/save/DataGroupSave.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/StructureWasteland.h"
#include "shell/screens/Bindings.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/common/Durations.h"
#include "ui/common/Gauge.h"
#include "ui/common/RewardedAdButton.h"

REGISTER_COMPONENT(WastelandConstruction);

namespace {

/// Both in minutes.
constexpr int AD_COOL_TIME = 60;
constexpr int DECREASE_CONSTRUCTION_TIME = 30;
constexpr float TickSeconds = 0.1f;

std::string FormatTimeLeft(TimeSpan left)
{
    // The hours are left out when they are zero: 59 minutes and 5 seconds reads "59m 5s".
    if (left.Hours() > 0)
        return Format("{0}h {1}m {2}s", left.Hours(), left.Minutes(), left.Seconds());
    return Format("{0}m {1}s", left.Minutes(), left.Seconds());
}

bool IsFreeFinishUsed()
{
    return Game::Save().GetOpenContentState(OpenContentType::WastlandFree);
}

} // namespace

void WastelandConstruction::OnCreate()
{
    m_buttonShowAD->OnRewarded.Add({this, &WastelandConstruction::OnADRewarded});
    BindButton(m_buttonConstructionGem->GetNode()->GetComponent<Button>(),
               {this, &WastelandConstruction::FinishForGem});
    BindButton(m_buttonConstructionFree, {this, &WastelandConstruction::FinishForFree});
}

void WastelandConstruction::OnEnable()
{
    m_buttonConstructionFree->SetActive(!IsFreeFinishUsed());
    // Started through a handle, unlike the countdown, because OnADRewarded asks it whether a
    // cool-down is being shown.
    ReplaceRoutine(m_routineADCoolTimer, ADCoolTimer());
    StartRoutine(CountDown());
}

Routine WastelandConstruction::CountDown()
{
    // Draws before it tests, so a construction that ended while the game was away shows its final
    // state for one tick and then finishes. The time left is read again each round, which is how
    // an ad's cut takes effect.
    do {
        ShowTimeLeft();
        co_await Seconds(TickSeconds);
    } while (m_wasteland->GetConstructionTimeLeft() > TimeSpan());
    Finish();
}

void WastelandConstruction::ShowTimeLeft()
{
    const TimeSpan left = m_wasteland->GetConstructionTimeLeft();
    // At least one second, so that the division below can't be by zero. With 15 minutes left of 60
    // the gauge shows 1 - 900 / 3600 = 0.75.
    const double wholeSeconds = std::max(m_wasteland->GetConstructionTime().TotalSeconds(), 1.0);
    m_gauge->SetValue(static_cast<float>(1 - left.TotalSeconds() / wholeSeconds));
    m_gauge->SetLabel(FormatTimeLeft(left));
    m_buttonConstructionGem->ShowPrice(m_wasteland->GetCostConstructionForGem());
}

/// Holds the ad button back until the saved cool-down is over, which it may be already.
Routine WastelandConstruction::ADCoolTimer()
{
    // A shared pointer of its own keeps the record alive while the routine waits.
    const std::shared_ptr<DataSaveWasteland> record = m_wasteland->GetData();
    if (record->m_adCoolTime > DateTime::Now())
        Log::Debug("광고 쿨타임중임!!!!");
    while (record->m_adCoolTime > DateTime::Now()) {
        const TimeSpan left = record->m_adCoolTime - DateTime::Now();
        m_buttonShowAD->SetAvailable(false);
        m_textShowAD->SetText(FormatFittingClock(left));
        co_await Seconds(TickSeconds);
    }
    // Reached at once when no cool-down is running, so the count of ads also starts again each
    // time the site is enabled then.
    record->ResetADShowCount();
    m_buttonShowAD->SetAvailable(true);
    m_textShowAD->SetText(Format("-{0}m", DECREASE_CONSTRUCTION_TIME));
}

bool WastelandConstruction::IsUnderWay() const
{
    return m_wasteland->GetWastelandState() == EventWastelandState::Construction;
}

void WastelandConstruction::Finish()
{
    // Several routes can end the same construction. The first one changes the state, and the later
    // ones stop here.
    if (IsUnderWay())
        m_wasteland->EventState(EventWastelandState::Unlock);
}

void WastelandConstruction::FinishForGem()
{
    // The state is tested before the payment, so a site that is already finished takes no gems.
    if (IsUnderWay() && m_buttonConstructionGem->TryPay(ITEM_ID::WastelandTimeReduce))
        Finish();
}

void WastelandConstruction::FinishForFree()
{
    if (!IsUnderWay() || IsFreeFinishUsed())
        return;
    // One flag in the save, not in the wasteland's record: once used, the free finish is gone for
    // the later wastelands too.
    Game::Save().SetOpenContentState(OpenContentType::WastlandFree, true);
    Finish();
}

void WastelandConstruction::OnADRewarded()
{
    // The construction may end while the ad plays; the reward then has nothing left to shorten.
    if (!IsUnderWay())
        return;
    DataSaveWasteland& record = *m_wasteland->GetData();
    record.SetDecreaseConstructionTime(DECREASE_CONSTRUCTION_TIME);
    AnalyticsManager::Instance()->ShowAds(ADS_CATEGORY::TimeReduce, ADS_PLACE::Wasteland);
    // The ad is counted first, even while the timer runs. The cool-down's end must be stamped
    // before the timer starts, because the timer reads it straight away and would otherwise free
    // the button.
    if (record.AddADShowCount() && !m_routineADCoolTimer.IsRunning()) {
        record.SetConstructionADCoolTimeStamp(AD_COOL_TIME);
        ReplaceRoutine(m_routineADCoolTimer, ADCoolTimer());
    }
}
