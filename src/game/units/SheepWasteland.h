#pragma once

#include "game/units/SpeechBubble.h"
#include "game/units/UnitSheep.h"

#include <optional>
#include <vector>

/// The sheep that waits on a locked wasteland, calls for help and runs from the wolf.
class SheepWasteland : public UnitSheep {
public:
    /// Takes the set-up's `points`.
    void Initialize(const Setup& setup) override;
    void EventState(EventSheepState state, const Args& param = {}) override;

private:
    Routine CallForHelp();
    void Flee(bool isLeft);
    Routine RunTo(Vec2 point);
    Routine FollowScreenState();

    Wired<SpeechBubble> m_bubble{this, "m_bubble"};
    std::vector<Ref<Node>> m_transformPoints;
    /// None before the first run.
    std::optional<bool> m_isLeft;
};
