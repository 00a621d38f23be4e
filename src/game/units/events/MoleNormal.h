#pragma once

#include "game/units/events/UnitEvent.h"
#include "shell/widgets/EventTriggerOnClick.h"

/// Burrows about a pen and pops up now and then, until it is caught or its time is up.
class MoleNormal : public UnitEvent {
public:
    /// Its pen is its parent.
    void Initialize();
    /// `Appear` takes whether it is the first time.
    void EventState(EventUnitState state, const Args& param = {}) override;

private:
    Vec3 GetRandomDestination() const;
    Routine Surface(bool isFirst);
    Routine Burrow();
    Routine Leave();
    Routine EscapeAfter(float seconds);
    void OnClickMole();

    Wired<EventTriggerOnClick> m_buttonMole{this, "m_buttonMole"};
    bool m_hasResurfaced = false;
};
