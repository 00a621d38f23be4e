#pragma once

#include "game/units/events/UnitEvent.h"
#include "shell/widgets/EventTriggerOnClick.h"

/// The treasure chest, which lies somewhere about a pen until it is found or the hunt's deadline passes.
class TreasureHuntNormal : public UnitEvent {
public:
    /// Its pen is its parent.
    void Initialize();
    void EventState(EventUnitState state, const Args& param = {}) override;
    /// Where it may lie, from its pen's event spot: clear of the pen's buttons, signs and labels and of the next pen's.
    static Vec2 RandomSpot();

private:
    Routine VanishAtDeadline();
    void OnClickCollider();

    Wired<EventTriggerOnClick> m_eventTrigger{this, "m_eventTrigger"};
    Wired<Node> m_objArrow{this, "m_objArrow"};
};
