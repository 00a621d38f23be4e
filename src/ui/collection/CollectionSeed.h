#pragma once

#include "data/save/SaveEnums.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"

/// One seed on a spot of the collection pen. It shows nothing until it is given a state.
class CollectionSeed : public Component {
public:
    using StateListener = Callback<int, CollectionSeedState>;

    /// The listener is told the spot and each new state.
    void Initialize(int index, StateListener onChange);
    /// `Appear` turns into `Ready` by itself. A released seed ignores it.
    void EventState(CollectionSeedState state);
    void Release();
    int GetIndex() const { return m_index; }

private:
    void OnCreate() override;

    Wired<Animator> m_animator{this, "m_animator"};
    int m_index = -1;
    StateListener m_onChange;
    bool m_isReleased = false;
};

/// A seed on its way from the bucket to its spot.
class EffectSeed : public Component {
public:
    /// Between world positions. It calls back and destroys itself on landing.
    void SetEffect(Vec2 start, Vec2 target, Callback<> onLanding);
};
