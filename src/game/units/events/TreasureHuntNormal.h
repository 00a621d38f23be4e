#pragma once

#include "game/units/events/UnitEvent.h"
#include "shell/widgets/EventTriggerOnClick.h"

/// The treasure chest, which lies somewhere about a pen until it is found or the hunt's deadline passes.
class TreasureHuntNormal : public UnitEvent {
public:
    /// Its pen is its parent.
    void Initialize();
    void EventState(EventUnitState state, const Args& param = {}) override;

private:
    Routine VanishAtDeadline();
    void OnClickCollider();

    Wired<EventTriggerOnClick> m_eventTrigger{this, "m_eventTrigger"};
    Wired<Node> m_objArrow{this, "m_objArrow"};
};
