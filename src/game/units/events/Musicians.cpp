/*
 * Stages the musician event for a leader and a chorus that share one base. TakeStage puts a
 * musician beyond the right edge of the screen, listens for the event's notices and sends Appear,
 * which walks it in to idle or to join a fever already running. StartFever sends Active and starts
 * a watch that sends End when the fever's time is over, and WalkOff then removes the musician. The
 * leader also handles clicks, the bubble and the game's time scale; the chorus leaves by its own
 * timer if no fever comes.
 */
#include "game/units/events/Musicians.h"

#include "data/tables/ContentsRows.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/Walk.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "ui/events/UIEventMusician.h"

REGISTER_COMPONENT(MusicianNormal);
REGISTER_COMPONENT(MusicianChorus);

namespace {

constexpr float DistanceOffScreen = 1;
constexpr float CrossingSeconds = 3;
constexpr float ClockCheckSeconds = 0.1f;
constexpr float FeverPitch = 1.25f;
constexpr float ChorusTurnSeconds = 1;
/// As long as the main screen waits between hiding its button and sending the leader off.
constexpr float ChorusGraceSeconds = 2;

// Checks the clock again and again instead of sleeping the whole time, so that a change of the
// time scale does not move the end.
Routine WaitUntil(DateTime end)
{
    while (DateTime::Now() < end)
        co_await Seconds(ClockCheckSeconds);
}

void ChangeTimeScale(float scale)
{
    // The pitch has only two values: any scale above 1 gives the fever's, whatever its size.
    if (ManagerSound* sound = Managers::Sound())
        sound->SetPitchBGM(scale > 1 ? FeverPitch : 1);
    Time::SetScale(scale);
}

} // namespace

void UnitMusician::TakeStage(EventMusicianType type, Vec3 place)
{
    m_unitType = GameUnitType::Event_Musician;
    m_place = place;
    m_start = {View::Of(Layer::Farm).VisibleWorld().max.x + DistanceOffScreen, 0, 0};
    GetNode()->SetLocalPosition(m_start);
    ResourceLoader::LoadGameEventMusicianAnimation(type, m_root);

    Game::Notice().NoticeEventContents.AddEventListener(
        {this, [this](EventContentType event, bool isOn, const Args& param) {
             // A musician about to be destroyed must not start a new routine on a late notice.
             if (event == EventContentType::EventMusician && !GetNode()->IsDoomed())
                 OnEventContents(isOn, param);
         }});
    EventState(EventUnitState::Appear);
}

void UnitMusician::OnEventContents(bool, const Args& param)
{
    if (param.GetOr(0, false))
        StartFever();
}

void UnitMusician::EventState(EventUnitState state, const Args&)
{
    // Comes before the routine starts, so that at End the leader has already reset the time scale
    // when he walks off.
    OnState(state);
    if (state == EventUnitState::Appear)
        SingleStartRoutine(WalkIn());
    else if (state == EventUnitState::Idle)
        SetAnimationState("Idle");
    else if (state == EventUnitState::Active)
        SingleStartRoutine(Dance());
    else if (state == EventUnitState::End)
        SingleStartRoutine(WalkOff());
}

Routine UnitMusician::WalkIn()
{
    SetAnimationState("Move");
    SetDirection(true);
    // The pace is that of crossing from the start to x 0 in 3 seconds. From a start at 6, a place
    // at 2 is reached in 2 seconds and one at -2 in 4.
    co_await WalkLocal(GetNode(), m_place, WalkSeconds(m_start.x - m_place.x, m_start.x, CrossingSeconds));
    // An eager player can start the fever before the whole band has set out.
    if (Game::Contents().GameEvent().CheckIsFeverTime())
        StartFever();
    else
        EventState(EventUnitState::Idle);
}

Routine UnitMusician::WalkOff()
{
    SetAnimationState("Move");
    SetDirection(false);
    // Takes the same 3 seconds from every place, so those farther in walk faster.
    co_await WalkLocal(GetNode(), m_start, CrossingSeconds);
    Remove();
    OnGone();
}

void UnitMusician::StartFever()
{
    EventState(EventUnitState::Active);
    // Replaces an earlier watch, so a repeated start leaves one watch, with the end time read
    // anew.
    ReplaceRoutine(m_routineFeverModeTimer, WatchFever());
}

Routine UnitMusician::WatchFever()
{
    co_await WaitUntil(Game::Contents().GameEvent().GetFeverTimer());
    EventState(EventUnitState::End);
}

void MusicianNormal::Initialize(const Setup& setup)
{
    m_buttonMusician->AddListener({this, &MusicianNormal::OnClickMusician});
    TakeStage(setup.type, setup.place);
}

void MusicianNormal::Release()
{
    // The time scale belongs to the whole game and would stay raised if the leader were released
    // during a fever.
    ChangeTimeScale(1);
    UnitMusician::Release();
}

void MusicianNormal::OnEventContents(bool isOn, const Args& param)
{
    // A notice that is off and has no arguments calls the event off. With arguments it goes to the
    // base, which starts the fever if the first is true.
    if (!isOn && param.Count() == 0)
        EventState(EventUnitState::End);
    else
        UnitMusician::OnEventContents(isOn, param);
}

void MusicianNormal::OnState(EventUnitState state)
{
    // He can be clicked, and speaks, only while idle; without a cast entry he stays silent.
    const bool isWaiting = state == EventUnitState::Idle;
    const TableEventMusician* cast = Game::Contents().GameEvent().GetMusicianInfo();
    m_buttonMusician->SetCollider(isWaiting);
    m_objNotes->SetActive(state == EventUnitState::Active);
    if (isWaiting && cast)
        m_bubble->Show(cast->musician_text);
    else
        m_bubble->Hide();
    if (state == EventUnitState::End)
        ChangeTimeScale(1);
}

Routine MusicianNormal::Dance()
{
    // The game stands still for as long as the ad that paid for the fever is showing.
    while (Time::Scale() == 0)
        co_await NextFrame();
    // Set any earlier, this would lift the pause while the ad is still up.
    ChangeTimeScale(FeverTimeScale);
    SetAnimationState("Fever");
    co_await Pace();
}

void MusicianNormal::OnGone()
{
    ContentGameEvent::SendEventEnd(EventContentType::EventMusician, {false});
}

void MusicianNormal::OnClickMusician()
{
    PlayButtonSound();
    // The exchange returns the old value, so the alert is changed on the first click only.
    if (!std::exchange(m_isNoticeOff, true))
        Game::Notice().NoticeChangeUIGameButtonContentAlert.SendEventNotice(ButtonContentType::EventMusician,
                                                                            ContentNoticeType::Active_NoAnimation);
    OpenUI<UIEventMusician>();
}

void MusicianChorus::Initialize(const Setup& setup)
{
    // Started before the walk in, which therefore counts toward the limit.
    m_routineEventTimer = StartRoutine(LeaveWhenIgnored());
    TakeStage(setup.type, setup.place);
}

void MusicianChorus::OnState(EventUnitState state)
{
    // Once the fever is on, WatchFever decides when to leave.
    if (state == EventUnitState::Active)
        m_routineEventTimer.Stop();
}

Routine MusicianChorus::Dance()
{
    SetAnimationState("IdleFever");
    // Has no end of its own; the dance lasts until another state's routine takes its place.
    for (bool isLeft = true;; isLeft = !isLeft) {
        SetDirection(isLeft);
        co_await Seconds(ChorusTurnSeconds);
    }
}

Routine MusicianChorus::LeaveWhenIgnored()
{
    const int limit = ContentGameEvent::GetEventInfo(EventContentType::EventMusician).limit_time;
    co_await WaitUntil(DateTime::Now().AddSeconds(limit));
    // The chorus lingers this much past the limit, so as to go with the leader and not before him.
    co_await RealSeconds(ChorusGraceSeconds);
    EventState(EventUnitState::End);
}
