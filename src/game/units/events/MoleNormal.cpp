/*
 * Runs a mole that surfaces and burrows in turn: Surface and Burrow each end by sending the state
 * that starts the other. EscapeAfter runs beside them and breaks the cycle with End when the time
 * is up, while a click removes the mole at once and opens the event's window. m_hasResurfaced
 * tells Leave whether the mole could be clicked before.
 */
#include "game/units/events/MoleNormal.h"

#include "data/tables/ContentsRows.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "ui/events/UIEventMole.h"

#include <cmath>

REGISTER_COMPONENT(MoleNormal);

namespace {

constexpr float Left = 0.88f, Right = 3.5f, Bottom = -0.86f, Top = 0.09f;
constexpr float ShortestBurrow = 1;
constexpr float MinBurrowSeconds = 1, MaxBurrowSeconds = 3;
constexpr int SurfacePercent = 50;

} // namespace

void MoleNormal::Initialize()
{
    m_unitType = GameUnitType::Event_Mole;
    GetNode()->SetLocalPosition(GetRandomDestination());
    m_buttonMole->AddListener({this, &MoleNormal::OnClickMole});
    // Kept apart from the state routines, so that a change of state does not end the countdown.
    // The debut counts toward the limit.
    StartRoutine(EscapeAfter(ContentGameEvent::GetEventInfo(EventContentType::EventMole).limit_time));
    EventState(EventUnitState::Appear, {true});
}

void MoleNormal::EventState(EventUnitState state, const Args& param)
{
    if (state == EventUnitState::Appear)
        SingleStartRoutine(Surface(param.Get<bool>(0)));
    else if (state == EventUnitState::Move)
        SingleStartRoutine(Burrow());
    else if (state == EventUnitState::End)
        SingleStartRoutine(Leave());
}

Vec3 MoleNormal::GetRandomDestination() const
{
    const Vec3 here = GetNode()->GetLocalPosition();
    // Draws until a spot lies at least 1 unit away. One always exists: the field is 2.62 wide, so
    // from any point one of its sides is at least 1.31 off.
    while (true) {
        const Vec3 spot{Random::Range(Left, Right), Random::Range(Bottom, Top), here.z};
        if (std::hypot(spot.x - here.x, spot.y - here.y) >= ShortestBurrow)
            return spot;
    }
}

Routine MoleNormal::Surface(bool isFirst)
{
    // The debut is only for show; the mole can be clicked from its second appearance on.
    m_buttonMole->SetCollider(!isFirst);
    if (isFirst) {
        co_await Seconds(SetAnimationState("Debut"));
    } else {
        m_hasResurfaced = true;
        co_await Seconds(SetAnimationState("Up"));
        co_await Seconds(SetAnimationState("Idle"));
    }
    co_await Seconds(SetAnimationState("Down"));
    EventState(EventUnitState::Move);
}

/// In real time, so that the fever makes it no harder to follow.
Routine MoleNormal::Burrow()
{
    m_buttonMole->SetCollider(false);
    SetAnimationState("Move");
    do {
        const Vec3 start = GetNode()->GetLocalPosition();
        const Vec3 target = GetRandomDestination();
        const float seconds = Random::Range(MinBurrowSeconds, MaxBurrowSeconds);
        SetDirection(target.x < start.x);
        // The last step of the loop falls short of the target, so the position is set once more
        // after it.
        for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDeltaTime()) {
            GetNode()->SetLocalPosition(Lerp(start, target, elapsed / seconds));
            co_await NextFrame();
        }
        // After each stretch the chance to surface is about one in two; otherwise it digs on to
        // another spot.
        GetNode()->SetLocalPosition(target);
    } while (Random::Range(0, 100) >= SurfacePercent);
    EventState(EventUnitState::Appear, {false});
}

Routine MoleNormal::Leave()
{
    // A mole that never gave the player a chance gives one now.
    if (!m_hasResurfaced) {
        // Burrow may have left the button off.
        m_buttonMole->SetCollider(true);
        co_await Seconds(SetAnimationState("Up"));
        co_await Seconds(SetAnimationState("Idle"));
    }
    co_await Seconds(SetAnimationState("Disappear"));
    Remove();
}

Routine MoleNormal::EscapeAfter(float seconds)
{
    // Counted in real time, like the burrowing, so a fever does not shorten the chase.
    co_await RealSeconds(seconds);
    ContentGameEvent::SendEventEnd(EventContentType::EventMole, {false});
    Game::Contents().GameEvent().ResetEventMoleIndex();
    EventState(EventUnitState::End);
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::MoleCatch, EVENT_RESULT::Fail);
}

void MoleNormal::OnClickMole()
{
    PlaySound(SoundSFXType::CatchMole);
    Remove();
    OpenUI<UIEventMole>();
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::MoleCatch, EVENT_RESULT::Complete);
}
