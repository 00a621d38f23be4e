/*
 * Plays a cartoon of three takes and calls back at its end. Control passes to and fro: PlayTake
 * starts a clip, the clip fires named cues, and the cues become poses, a disguise, a shake or the
 * end of the take. EndTake then starts the next clip or finishes.
 */
#include "ui/startup/IntroCartoon.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <cmath>
#include <numbers>

REGISTER_COMPONENT(IntroCartoon);

namespace {

constexpr int TakeCount = 3;
// Body and face have separate layers, so a cue can change the face without replacing the body's
// pose.
constexpr int BodyLayer = 0;
constexpr int FaceLayer = 1;
constexpr float ShakeReach = 20;

Vec2 RandomInsideUnitCircle()
{
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc; without it they would crowd round
    // the centre. A value of 0.25 gives a radius of 0.5, which encloses a quarter of the area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Random::Value());
}

} // namespace

void IntroCartoon::OnCreate()
{
    ExposePose("ManIdle", m_animMan, "Idle", BodyLayer);
    ExposePose("ManMove", m_animMan, "Move", BodyLayer);
    ExposePose("ChangeSurprisedHead", m_animMan, "Surprised", FaceLayer);
    ExposePose("ChangeNormalHead", m_animMan, "Normal", FaceLayer);
    ExposePose("SheepIdle", m_animSheep, "Idle_Full", BodyLayer);
    ExposePose("SheepMove", m_animSheep, "Move_Cut", BodyLayer);
    ExposePose("SetSheepEyesScared", m_animSheep, "Scary", FaceLayer);
    ExposePose("SetSheepEyesNormal", m_animSheep, "Idle_Full", FaceLayer);
    ExposePose("WolfIdle", m_animWolf, "Idle", BodyLayer);
    ExposePose("WolfMove", m_animWolf, "Move", BodyLayer);
    ExposeToClips("ChangeLion", {this, [this] { WearDisguise(true); }});
    ExposeToClips("ChangeMan", {this, [this] { WearDisguise(false); }});
    ExposeToClips("SetShakeMap", {this, [this] { ReplaceRoutine(m_shake, Shake()); }});
    ExposeToClips("EndTake", {this, &IntroCartoon::EndTake});
}

void IntroCartoon::ExposePose(std::string cue, Animator* actor, std::string_view state, int layer)
{
    // The name is hashed once here, and the callback keeps the hash rather than the string view,
    // which could outlive its text.
    ExposeToClips(std::move(cue),
                  {actor, [actor, layer, hash = Animator::Hash(state)] { actor->PlayOnLayer(hash, layer); }});
}

void IntroCartoon::ShowCartoon(Callback<> onComplete)
{
    m_onComplete = std::move(onComplete);
    m_take = 1;
    PlayTake();
}

void IntroCartoon::PlayTake()
{
    // The number is padded to two digits, so take 1 plays "TAKE_01".
    m_animCartoon->Play(Format("TAKE_{0:00}", m_take));
}

void IntroCartoon::EndTake()
{
    if (m_take == TakeCount) {
        m_onComplete();
        return;
    }
    ++m_take;
    PlayTake();
}

void IntroCartoon::WearDisguise(bool isWorn)
{
    m_animMan->GetNode()->SetActive(!isWorn);
    m_objLion->SetActive(isWorn);
}

Routine IntroCartoon::Shake()
{
    for (float elapsed = 0; elapsed < 1; elapsed += Time::DeltaTime()) {
        // The reach shrinks with time: half a second in, it has fallen from 20 to 10.
        GetNode()->SetLocalPosition(RandomInsideUnitCircle() * (1 - elapsed) * ShakeReach);
        co_await NextFrame();
    }
    // Without this the last random offset would stay. Positions are set outright, so the node's
    // place of rest has to be the origin.
    GetNode()->SetLocalPosition(Vec2{0});
}
