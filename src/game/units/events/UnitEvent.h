#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"
#include "game/units/ObjectUnit.h"

#include <string_view>

NAMED_ENUM(EventUnitState, Appear, Move, Active, Idle, End);

/// A character that visits the farm for a short while. Its figure is drawn facing left, under `m_root`.
class UnitEvent : public ObjectUnit {
public:
    void Release() override;
    virtual void EventState(EventUnitState state, const Args& param = {}) = 0;

protected:
    /// Plays a state from its start and returns its length in seconds.
    float SetAnimationState(std::string_view animation);
    void SetDirection(bool isLeft);
    /// Walks to and fro round the parent's middle, for as long as it is left running.
    Routine Pace();
    /// Takes the character off the maker's list and releases it.
    void Remove();

    Wired<Node> m_root{this, "m_root"};
};
