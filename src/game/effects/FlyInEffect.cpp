/*
 * Flies a pooled icon from its start to its target in a single routine: it waits out the delay,
 * bursts into view, travels, lands, reports its end and goes back to the pool. Movement is tweened
 * on the component's own node, opacity and scale on the root. A flight carries the callbacks and
 * the choreography the timings, so each kind of icon differs only in what it passes in.
 */
#include "game/effects/FlyInEffect.h"

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "shell/sound/ManagerSound.h"

namespace {
constexpr float PunchSeconds = 0.3f;
}

Vec2 Spread::Draw() const
{
    const float x = Random::Range(minX, maxX);
    return {x, Random::Range(minY, maxY)};
}

void FlyInEffect::Fly(Flight flight, const Choreography& choreography)
{
    // Drawn before the flight is moved from. With the narrow spread, a start of (2, 1) bursts at x
    // 1.5 to 2.5 and y 1.25 to 1.75.
    const Vec2 burst = flight.start + flight.spread.Draw();
    Fly(std::move(flight), choreography, burst);
}

void FlyInEffect::Fly(Flight flight, const Choreography& choreography, Vec2 burst)
{
    GetNode()->SetPosition(flight.start);
    // Invisible from the start, because the delay may pass before Appear fades it in.
    GetRoot()->SetOpacity(0);
    GetRoot()->SetScale(choreography.appear.scale / 2);
    if (m_objParticle)
        m_objParticle->SetActive(false);
    ReplaceRoutine(m_routine, Effect(std::move(flight), choreography, burst));
}

// Takes its parameters by value, because the routine outlives the call that started it.
Routine FlyInEffect::Effect(Flight flight, Choreography choreography, Vec2 burst)
{
    co_await Seconds(flight.delay);
    co_await Appear(choreography.appear, burst);
    co_await Travel(choreography.travel, flight.target);
    co_await Land(choreography.landing, flight);
    flight.onEnd();
    // Comes after onEnd because it stops all routines, this one included.
    ResetPool();
}

Routine FlyInEffect::Appear(Choreography::Appear appear, Vec2 burst)
{
    GetRoot()->SetActive(true);
    Tween::Opacity(GetRoot(), 1, appear.fade);
    Tween::Scale(GetRoot(), appear.scale, appear.grow).SetEase(Ease::OutBack);
    Tween::Move(GetNode(), burst, appear.burst);
    // Counts apart from the tweens: with the default times the icon reaches its burst point after
    // 0.3 seconds and rests there for 0.2 more.
    co_await Seconds(appear.wait);
}

Routine FlyInEffect::Travel(Choreography::Travel travel, Vec2 target)
{
    Tween::MoveX(GetNode(), target.x, travel.seconds).SetEase(travel.x);
    Tween::MoveY(GetNode(), target.y, travel.seconds).SetEase(travel.y);
    Tween::Scale(GetRoot(), travel.scale, travel.seconds);
    if (travel.fade > 0) {
        // When fading, this phase lasts fadeAfter + fade, whatever the length of the move.
        co_await Seconds(travel.fadeAfter);
        Tween::Opacity(GetRoot(), 0, travel.fade);
        co_await Seconds(travel.fade);
    } else {
        co_await Seconds(travel.seconds);
    }
}

Routine FlyInEffect::Land(Choreography::Landing landing, Flight flight)
{
    if (flight.isLast || !landing.onlyLastPunches) {
        if (landing.punch > 0)
            Tween::PunchScale(GetRoot(), landing.punch, PunchSeconds);
        if (m_objParticle)
            m_objParticle->SetActive(true);
    }
    if (!flight.isMute)
        PlaySound(landing.sound, landing.volume);
    flight.onImpact();
    co_await Seconds(landing.wait);
    if (landing.afterglow > 0) {
        GetRoot()->SetOpacity(0);
        co_await Seconds(landing.afterglow);
    }
}
