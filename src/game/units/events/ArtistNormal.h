#pragma once

#include "game/units/SpeechBubble.h"
#include "game/units/events/UnitEvent.h"
#include "shell/widgets/EventTriggerOnClick.h"

/// The painter who offers a farm's art quest. She waits below its last structure until she is sent `End`.
class ArtistNormal : public UnitEvent {
public:
    void Initialize();
    void EventState(EventUnitState state, const Args& param = {}) override;

private:
    void InitializePosition();
    void OnClickArtist();

    Wired<EventTriggerOnClick> m_buttonArtist{this, "m_buttonArtist"};
    Wired<SpeechBubble> m_bubble{this, "m_bubble"};
};
