/*
 * Plays a collection seed through its states and flies a seed to its spot. EventState picks the
 * animation and then tells the listener, and an event in the growing clip calls it again with
 * Ready. After Release the seed neither animates nor reports.
 */
#include "ui/collection/CollectionSeed.h"

#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(CollectionSeed);
REGISTER_COMPONENT(EffectSeed);

void CollectionSeed::OnCreate()
{
    ExposeToClips("OnSeedGrownUpSound", {this, [] { PlaySound(SoundSFXType::PlantsGrow, 0.5f); }});
    ExposeToClips("OnGrownUp", {this, [this] { EventState(CollectionSeedState::Ready); }});
}

void CollectionSeed::Initialize(int index, StateListener onChange)
{
    m_index = index;
    m_onChange = std::move(onChange);
}

void CollectionSeed::EventState(CollectionSeedState state)
{
    // Its node lives on to the end of the frame, and a clip event may still arrive.
    if (m_isReleased) {
        Log::Debug("[CollectionSeed] Seed is Destroyed");
        return;
    }
    // Other states, such as Sellected and Eat_End, leave the animation as it is but still reach
    // the listener.
    if (state == CollectionSeedState::Appear)
        m_animator->Play("Appear");
    else if (state == CollectionSeedState::Ready)
        m_animator->Play("Normal");
    else if (state == CollectionSeedState::Eat)
        m_animator->Play("Empty");
    // The listener may release the seed.
    StateListener{m_onChange}(m_index, state);
}

void CollectionSeed::Release()
{
    m_isReleased = true;
    // EventState calls a copy of the listener, so it can be cleared here even while that call is
    // running.
    m_onChange = {};
    DestroyNode();
}

void EffectSeed::SetEffect(Vec2 start, Vec2 target, Callback<> onLanding)
{
    constexpr float FlightSeconds = 0.6f;
    const Callback<> land{this, [this, onLanding] {
                              onLanding();
                              DestroyNode();
                          }};
    GetNode()->SetPosition(start);
    Tween::MoveX(GetNode(), target.x, FlightSeconds).SetEase(Ease::Linear);
    // Both moves take the same time, so the end of this one is the landing. OutBack carries the
    // seed a little past the target's height before it settles.
    Tween::MoveY(GetNode(), target.y, FlightSeconds).SetEase(Ease::OutBack).OnComplete(land);
}
