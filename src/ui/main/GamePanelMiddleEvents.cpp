/*
 * Runs the side buttons of the musician, the mole, the treasure hunt and the emergency quest.
 * OnEventContents takes the notice that an event has started or ended and hands it to that event's
 * handler, which shows or hides the button and puts a countdown routine in the event's handle. A
 * countdown that runs out reports through ContentGameEvent::SendEventEnd, except the fever's,
 * which just hides its button. The emergency keeps one handle for both its offer and its quest, so
 * the order in which they are stopped and started matters.
 */
#include "core/UtilBigInteger.h"
#include "data/tables/ContentsRows.h"
#include "engine/base/Time.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "ui/common/Durations.h"
#include "ui/events/UIEventEmergency.h"
#include "ui/events/UIEventMusician.h"
#include "ui/events/UIEventTreasureHunt.h"
#include "ui/main/GamePanelMiddle.h"
#include "ui/main/UIGame.h"

using enum ButtonContentType;

namespace {

using EmergencyPage = UIEventEmergency::EmergencyPopupType;

// Must stay well below LongestWatchedStepSeconds, or the emergency quest would take its own normal
// step for time spent away.
constexpr double StepSeconds = 0.1;
// The fever's clip is checked at this pace too, so it starts with between 6 and about 5.5 seconds
// left.
constexpr double FeverStepSeconds = 0.5;
constexpr double FeverLastSeconds = 6;
constexpr double MusicianFarewellSeconds = 2;
/// A countdown that jumped by more than this was not being watched.
constexpr double LongestWatchedStepSeconds = 1;
/// In half screens: the musician plays at the top of the farm, and is in view this near to it.
constexpr float MusicianInViewBand = 0.25f;

ContentGameEvent& Events()
{
    return Game::Contents().GameEvent();
}

// How long an offer stands, from the event's data row.
int EntrySeconds(EventContentType type)
{
    return ContentGameEvent::GetEventInfo(type).limit_time;
}

void OpenEmergencyPopup(EmergencyPage page)
{
    OpenUI<UIEventEmergency>()->SetDisplayState(page);
}

/// By the device's clock.
Routine CountDownTo(DateTime end, SideButton* button)
{
    // An end that has already passed skips the loop, and the button goes straight to zero.
    while (end > DateTime::Now()) {
        button->SetTimerText(FormatShortClock(end - DateTime::Now()));
        co_await Seconds(StepSeconds);
    }
    button->SetTimerText(FormatShortClock({}));
}

/// Whatever the game's speed, and not while the player is away.
Routine CountDownPlayedSeconds(int seconds, SideButton* button)
{
    SecondsLeftText text;
    // Subtracts real frame time instead of comparing clocks. Zero still passes the test, so even
    // an offer of 0 seconds is drawn for one frame.
    for (float left = static_cast<float>(seconds); left >= 0; left -= Time::UnscaledDeltaTime()) {
        button->SetTimerText(text.Of(left));
        co_await NextFrame();
    }
    button->SetTimerText(FormatShortClock({}));
}

} // namespace

void GamePanelMiddle::InitializeEvents()
{
    BindButton(FindButton(EventMusician), {this, &GamePanelMiddle::OnClickEventMusician});
    BindButton(FindButton(EventMole), {this, &GamePanelMiddle::OnClickEventMole});
    BindButton(FindButton(EventEmergency), [] { OpenEmergencyPopup(EmergencyPage::Quest); });
    BindButton(FindButton(EventTreasureHunt), {this, &GamePanelMiddle::OnClickEventTreasureHunt});
    ListenWhileActive(Game::Notice().NoticeEventContents, this, &GamePanelMiddle::OnEventContents);
    ListenWhileActive(Game::Notice().NoticeDetailChangeGold, this, &GamePanelMiddle::OnChangeGold);
}

void GamePanelMiddle::OnEventContents(EventContentType type, bool isOn, const Args& param)
{
    // The flag is optional, and its meaning depends on the event: fever for the musician, progress
    // or outcome for the emergency. The count is checked first because a plain start or end may
    // carry no argument.
    const std::optional<bool> detail = param.Count() > 0 ? std::optional(param.Get<bool>(0)) : std::nullopt;
    if (type == EventContentType::EventMusician)
        OnEventMusician(isOn, detail);
    else if (type == EventContentType::EventMole)
        OnEventMole(isOn);
    else if (type == EventContentType::EventEmergency)
        OnEventEmergency(isOn, detail);
    else if (type == EventContentType::EventTreasureHunt)
        SetEventTreasureHuntButtonState(isOn);
}

/// Shows or hides an event's button, and stops what it was counting.
void GamePanelMiddle::OfferEvent(SideButton& button, RoutineHandle& countdown, bool isOn)
{
    // Stopped before the text is reset, so that the old routine can't write its time over the new
    // state. The caller starts the next countdown afterwards.
    countdown.Stop();
    Reveal(button, isOn);
    button.Badge().Show(isOn);
    button.SetTimerText("");
}

// The musician

void GamePanelMiddle::OnEventMusician(bool isOn, std::optional<bool> isFever)
{
    // A missing flag compares unequal to true, so an ordinary offer makes the button tappable
    // again after a fever had locked it.
    FindButton(EventMusician)->SetInteractable(isFever != true);
    if (isFever == true) {
        FindButton(EventMusician)->SetActive(isOn);
        FindButton(EventMusician)->Badge().Show(false);
        // Replaces the entry countdown, which would otherwise go on to hide the button and send
        // the musician's end in the middle of the fever.
        ReplaceRoutine(m_routineMusician, CountDownFever());
        return;
    }
    OfferEvent(*FindButton(EventMusician), m_routineMusician, isOn);
    if (isOn)
        ReplaceRoutine(m_routineMusician, CountDownMusicianEntry());
}

void GamePanelMiddle::OnClickEventMusician()
{
    // With the top of the farm out of view, a tap just moves the camera there, and opening the
    // screen takes another tap.
    if (Game::Root().CheckOnVisableScreen(Vec3{0}, MusicianInViewBand))
        OpenUI<UIEventMusician>();
    else
        Game::Root().GetMoveCamera()->MoveToTop();
}

Routine GamePanelMiddle::CountDownMusicianEntry()
{
    co_await CountDownPlayedSeconds(EntrySeconds(EventContentType::EventMusician), FindButton(EventMusician));
    FindButton(EventMusician)->SetActive(false);
    // The button is already gone during this pause; the event itself ends after it.
    co_await Seconds(MusicianFarewellSeconds);
    ContentGameEvent::SendEventEnd(EventContentType::EventMusician);
}

Routine GamePanelMiddle::CountDownFever()
{
    // Read once, so a fever whose end time changes needs a new notice to restart this routine.
    const DateTime end = Events().GetFeverTimer();
    while (end > DateTime::Now()) {
        const TimeSpan left = end - DateTime::Now();
        FindButton(EventMusician)->SetTimerText(FormatShortClock(left));
        // Checked on each step, so the clip is started again if it has finished, but is not
        // restarted while it plays.
        if (left.TotalSeconds() <= FeverLastSeconds && !ClipsOf(EventMusician).IsPlaying("Effect"))
            ClipsOf(EventMusician).Play("Effect");
        co_await Seconds(FeverStepSeconds);
    }
    // Takes the button out of the closing effect before hiding it, so that the clip doesn't carry
    // over to the next offer.
    ClipsOf(EventMusician).Play("None");
    FindButton(EventMusician)->SetActive(false);
}

// The mole

void GamePanelMiddle::OnEventMole(bool isOn)
{
    OfferEvent(*FindButton(EventMole), m_routineMole, isOn);
    if (isOn)
        ReplaceRoutine(m_routineMole, CountDownMoleEntry());
}

void GamePanelMiddle::OnClickEventMole()
{
    // Without a pen for the mole the tap does nothing.
    if (const Node* pen = Events().GetEventMoleSheepfold())
        Game::Root().GetMoveCamera()->MoveToWorldPosition(pen->GetPosition());
}

Routine GamePanelMiddle::CountDownMoleEntry()
{
    co_await CountDownPlayedSeconds(EntrySeconds(EventContentType::EventMole), FindButton(EventMole));
    ContentGameEvent::SendEventEnd(EventContentType::EventMole);
}

// The treasure hunt

void GamePanelMiddle::SetEventTreasureHuntButtonState(bool isActive)
{
    OfferEvent(*FindButton(EventTreasureHunt), m_routineTreasureHunt, isActive);
    if (isActive)
        ReplaceRoutine(m_routineTreasureHunt, CountDownTreasureHunt());
}

void GamePanelMiddle::OnClickEventTreasureHunt()
{
    // Opening the info clears the badge but leaves the countdown running.
    FindButton(EventTreasureHunt)->Badge().Show(false);
    OpenUI<UIEventTreasureHuntInfo>();
}

Routine GamePanelMiddle::CountDownTreasureHunt()
{
    // The end comes from the event's own state, so showing the button again resumes the same
    // deadline instead of granting a full period.
    co_await CountDownTo(Events().GetEventTreasureHuntTime(), FindButton(EventTreasureHunt));
    ContentGameEvent::SendEventEnd(EventContentType::EventTreasureHunt);
}

// The emergency

/// Without a detail the offer comes or goes. With one, a start tells "running" from "accepted", an end won from lost.
void GamePanelMiddle::OnEventEmergency(bool isOn, std::optional<bool> detail)
{
    // Here !detail asks whether a detail is present, not whether it is false. This call must come
    // first: it stops the handle shared with the quest, and after the next line it would kill the
    // quest's new countdown.
    SetEventEmergencyButtonState(isOn && !detail);
    // A start with a false detail leaves both the offer and the quest display off.
    SetEmergencyQuestRunning(isOn && detail == true);
    if (isOn)
        return;

    if (detail == true) {
        OpenEmergencyPopup(EmergencyPage::Success);
    } else if (detail == false && m_hasChanceRetryEventEmergency) {
        OpenEmergencyPopup(EmergencyPage::Fail);
    } else {
        // Reached when an offer lapses or when a quest is lost with no retry allowed. The success
        // and fail pages skip this, so the event's active state is left alone while they open.
        Events().SetEventActiveState(EventContentType::EventEmergency, false);
        CloseUI<UIEventEmergency>();
    }
}

void GamePanelMiddle::SetEventEmergencyButtonState(bool isActive)
{
    OfferEvent(*FindButton(EventEmergency), m_routineEmergency, isActive);
    if (isActive)
        ReplaceRoutine(m_routineEmergency, CountDownEmergencyEntry());
}

void GamePanelMiddle::SetEmergencyQuestRunning(bool isRunning)
{
    // This node doubles as the "running" flag read by IsActiveEventEmergency. The countdown is not
    // stopped here, since OnEventEmergency has already done so through the offer's button.
    m_objEventEmergency->SetActive(isRunning);
    if (!isRunning)
        return;
    Events().SetEventActiveState(EventContentType::EventEmergency, true);
    DisplayEventEmergencyState();
    ReplaceRoutine(m_routineEmergency, CountDownEmergencyQuest());
}

void GamePanelMiddle::DisplayEventEmergencyState()
{
    m_textEventEmergencyLeftGold->SetText(UtilBigInteger::BigIntegerToString(Events().GetEventEmergencyLeftVolume()));
}

/// Income counts toward a running quest, and spending takes nothing from it.
void GamePanelMiddle::OnChangeGold(const BigInteger&, const BigInteger& change)
{
    if (!IsActiveEventEmergency() || change <= 0)
        return;
    // A quest already won takes no more gold, because the second call is skipped. The display is
    // refreshed before the end is sent, so it shows the final amount.
    const bool isWon = Events().CheckEventEmergencySuccess() || Events().AddEventEmergencyVolume(change);
    DisplayEventEmergencyState();
    if (isWon)
        ContentGameEvent::SendEventEnd(EventContentType::EventEmergency, {true});
}

Routine GamePanelMiddle::CountDownEmergencyEntry()
{
    // Set by the clock when the offer appears, so time away uses it up, unlike the musician's and
    // the mole's offers.
    const DateTime end = DateTime::Now().AddSeconds(EntrySeconds(EventContentType::EventEmergency));
    co_await CountDownTo(end, FindButton(EventEmergency));
    ContentGameEvent::SendEventEnd(EventContentType::EventEmergency);
}

Routine GamePanelMiddle::CountDownEmergencyQuest()
{
    const DateTime end = Events().GetEventEmergencyTimer();
    DateTime lastStep = DateTime::Now();
    while (end > DateTime::Now()) {
        lastStep = DateTime::Now();
        m_textEventEmergencyTimer->SetText(FormatShortClock(end - lastStep));
        co_await Seconds(StepSeconds);
    }
    // With steps of 0.1 seconds, a watched quest ends about 0.1 after its last step and may be
    // retried. If the game sleeps for 60 seconds across the end, the gap is 60 and it may not. Set
    // before the end is sent, because OnEventEmergency reads it for a lost quest.
    m_hasChanceRetryEventEmergency = (DateTime::Now() - lastStep).TotalSeconds() <= LongestWatchedStepSeconds;
    ContentGameEvent::SendEventEnd(EventContentType::EventEmergency, {false});
}
