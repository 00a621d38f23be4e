/*
 * Plays the taming game as a chain of states: Appear walks in, Consider pauses, Taming runs the
 * gauge, and Taming_Success or Leave closes the visit. Beside that chain runs a watch on the time
 * since the last tap, which can enter Leave by itself. Taps arrive through OnClickWildAnimal,
 * which raises the same count that the Taming routine drains. Both endings go through EndTaming,
 * which stops the watch, the warning and any stroll.
 */
#include "game/units/wild/WildNormal.h"

#include "data/save/DataGroupSave.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/resources/Templates.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/common/Durations.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(WildNormal);

namespace {

constexpr auto TamingLine = "WildSheep_taming02";
constexpr auto WarningLine = "WildSheep_taming15";
constexpr std::array LeaveLines{"WildSheep_taming03", "WildSheep_taming04"};
constexpr std::array TouchLines{"WildSheep_taming16", "WildSheep_taming17", "WildSheep_taming18"};

/// Minutes without a tap.
constexpr int MaxLimitTime = 1;
// With a limit of one minute, the warning comes on 30 seconds after the last tap.
constexpr double WarnFromSeconds = 30, WarningSeconds = 5, WatchSeconds = 0.2;
constexpr double ConsiderSeconds = 1.5, FarewellSeconds = 2;

constexpr float StrollEverySeconds = 5;
/// One draw in two, out of a thousand, sets off.
constexpr int StrollDraws = 1000, StrollChance = 500;
/// A stroll goes one unit to a side and up to half a unit more.
constexpr float StrollStep = 1, StrollSpread = 0.5f;
/// In world units: one that would take it left of the edge turns it back to the turn.
constexpr float LeftEdge = 0, LeftTurn = 0.5f, RightEdge = 1.8f;

constexpr Vec2 FingerPosition{1, -0.666f};
/// Seconds without a tap before the finger comes back.
constexpr float LimitTouchTime = 1;

} // namespace

void WildNormal::Initialize(const Setup& setup)
{
    UnitWild::Initialize(setup);
    // This needs the data that the base has just stored, since the finger depends on the visitor's
    // kind.
    CreateFingerOnFirstVisit();
    // The limit is set before the watch starts, because the watch compares the clock with it at
    // once. The minute therefore also covers the walk in and the pause.
    StampTimeTouch();
    m_routineTimer = StartRoutine(WatchLimit());
    EventState(EventWildAnimalState::Appear);
    Game::Notice().NoticeChangeWildAnimalState.SendEventNotice(EventWildAnimalState::Appear, this);
}

void WildNormal::Release()
{
    Game::Notice().NoticeChangeWildAnimalState.SendEventNotice(EventWildAnimalState::Leave, this);
    UnitWild::Release();
}

void WildNormal::EventState(EventWildAnimalState state)
{
    switch (state) {
    case EventWildAnimalState::Appear:
        return SingleStartRoutine(Appear());
    case EventWildAnimalState::Consider:
        return SingleStartRoutine(Consider());
    case EventWildAnimalState::Taming:
        return SingleStartRoutine(Taming());
    case EventWildAnimalState::Taming_Success:
        // Taps and timers are shut off before the content hears of the success, so no further tap
        // can score.
        EndTaming();
        Game::Contents().WildAnimal().TamingSuccess();
        return Report(EVENT_RESULT::Complete);
    case EventWildAnimalState::Leave:
        return SingleStartRoutine(Leave());
    }
}

Routine WildNormal::Appear()
{
    co_await AnimationMove(ContentWildAnimal::GetWildAnimalEndPosition().x);
    EventState(EventWildAnimalState::Consider);
}

Routine WildNormal::Consider()
{
    ShowEmoticon();
    co_await Seconds(ConsiderSeconds);
    SetMessageBox(MessageBoxType::Talk, TamingLine);
    ShowFinger(true);
    EventState(EventWildAnimalState::Taming);
}

/// In real time, so that the fever makes it no harder.
Routine WildNormal::Taming()
{
    SetTaming(true);
    // With m_maxExp 20 and a drain of 2 per second, the count starts at 10; a first tap makes it
    // 11, which lasts 5.5 seconds without another.
    SetTouchCount(GetData().m_maxExp * 0.5f);
    float secondsSinceStroll = 0;
    while (m_touchCount > 0) {
        co_await NextFrame();
        const float seconds = Time::UnscaledDeltaTime();
        m_secondsSinceTouch += seconds;
        if (m_secondsSinceTouch >= LimitTouchTime)
            ShowFinger(true);
        // The drain may carry the count slightly below zero; that ends the loop, and the gauge
        // clamps its share to 0.
        if (HasBeenTouched())
            SetTouchCount(m_touchCount - seconds * GetData().m_decreasePerSecond);
        secondsSinceStroll += seconds;
        if (secondsSinceStroll >= StrollEverySeconds) {
            secondsSinceStroll = 0;
            // The stroll is started and not awaited, so the gauge goes on draining while the
            // visitor walks.
            Stroll();
        }
    }
    Report(EVENT_RESULT::Fail);
    EventState(EventWildAnimalState::Leave);
}

Routine WildNormal::Leave()
{
    // Ending the taming first stops the delayed question of a warning, which would otherwise
    // replace the farewell, and a stroll, which would compete with the walk off.
    EndTaming();
    SetMessageBox(MessageBoxType::Talk, Random::Pick(LeaveLines));
    co_await Seconds(FarewellSeconds);
    co_await AnimationMove(ContentWildAnimal::GetWildAnimalStartPosition().x);
    Game::Contents().WildAnimal().RemoveWildAnimal();
}

void WildNormal::EndTaming()
{
    m_routineTimer.Stop();
    m_routineWarning.Stop();
    m_limitTimer->SetActive(false);
    ShowFinger(false);
    SetTaming(false);
    StandStill();
}

void WildNormal::OnClickWildAnimal()
{
    StampTimeTouch();
    ShowFinger(false);
    m_secondsSinceTouch = 0;
    // The base marks the visitor as touched only after this method returns, so the start is
    // reported on the first tap alone.
    if (!HasBeenTouched())
        Report(EVENT_RESULT::Start);
    // A line already showing is left to finish, so quick taps neither swap the text nor restart
    // its timer.
    if (!IsAutoTalking())
        SetMessageBox(MessageBoxType::Auto_Talk, Random::Pick(TouchLines));
    if (m_routineMove.IsRunning())
        StandStill();
    SetTouchCount(m_touchCount + 1);
    if (m_touchCount >= GetData().m_maxExp)
        EventState(EventWildAnimalState::Taming_Success);
}

void WildNormal::SetTouchCount(float count)
{
    m_touchCount = count;
    // The floor of 1 keeps a maximum of 0 from dividing by zero.
    SetTamingGauge(count / std::max(GetData().m_maxExp, 1));
}

float WildNormal::StrollTarget(float from, float draw)
{
    // From 1.5, a draw of -0.2 gives 0.3, which stands; a draw of 0.2 gives 2.7, which is cut to
    // 1.8. From 0.2, a draw of -0.3 gives -1.1, which turns back to 0.5. A draw of 0 counts as
    // rightward.
    const float target = from + draw + (draw >= 0 ? StrollStep : -StrollStep);
    return target < LeftEdge ? LeftTurn : std::min(target, RightEdge);
}

void WildNormal::Stroll()
{
    if (Random::Range(0, StrollDraws) >= StrollChance)
        return;
    const float draw = Random::Range(-StrollSpread, StrollSpread);
    ReplaceRoutine(m_routineMove, AnimationMove(StrollTarget(GetNode()->GetPosition().x, draw)));
}

void WildNormal::StandStill()
{
    m_routineMove.Stop();
    // A stopped walk never reaches its own switch to Idle, so the figure would keep its moving
    // animation without this.
    SetAnimationState("Idle");
}

void WildNormal::CreateFingerOnFirstVisit()
{
    const OpenContentType content = DataWildAnimal::ContentOf(GetWildAnimalType());
    if (Game::Save().GetOpenContentState(content))
        return;
    // The kind is marked as seen on arrival, so later visitors of that kind get no finger even if
    // this one leaves untamed.
    Game::Save().SetOpenContentState(content, true);
    m_transformFinger = Templates::Instantiate("UI/Effect/EffectFingerClick", m_transformEffect);
    if (m_transformFinger)
        m_transformFinger->SetLocalPosition(FingerPosition);
    ShowFinger(false);
}

void WildNormal::ShowFinger(bool isShown)
{
    // The reference stays empty for a kind seen before, so callers may show or hide the finger
    // without checking.
    if (m_transformFinger)
        m_transformFinger->SetActive(isShown);
}

void WildNormal::StampTimeTouch()
{
    m_limitTime = DateTime::Now().AddMinutes(MaxLimitTime);
}

Routine WildNormal::WatchLimit()
{
    while (DateTime::Now() <= m_limitTime) {
        const TimeSpan left = m_limitTime - DateTime::Now();
        // A tap moves the limit a minute ahead, so the next look, about 0.2 seconds later, finds
        // more than 30 seconds left and takes the warning down.
        SetWarning(left.TotalSeconds() <= WarnFromSeconds);
        m_textLimitTimer->SetText(FormatShortClock(left));
        co_await Seconds(WatchSeconds);
    }
    EventState(EventWildAnimalState::Leave);
}

void WildNormal::SetWarning(bool isWarning)
{
    // The timer node's own active flag serves as the memory of the last state. Only a change gets
    // past here; otherwise each look would show the message again and restart its delay.
    if (isWarning == m_limitTimer->IsActiveSelf())
        return;
    m_limitTimer->SetActive(isWarning);
    const Callback<> askAgain{this, [this] { SetMessageBox(MessageBoxType::Talk, TamingLine); }};
    if (isWarning) {
        SetMessageBox(MessageBoxType::Notice, WarningLine, MaxLimitTime);
        // The notice stands for 5 seconds, then the usual request returns while the countdown
        // stays visible.
        m_routineWarning = After(WarningSeconds, askAgain);
    } else {
        m_routineWarning.Stop();
        askAgain();
    }
}

void WildNormal::Report(EVENT_RESULT result) const
{
    const auto category = GetData().IsSheep() ? EVENT_CATEGORY::WildSheep : EVENT_CATEGORY::WildAnimals;
    AnalyticsManager::Instance()->EventState(category, result);
}
