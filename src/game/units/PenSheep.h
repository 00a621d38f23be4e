#pragma once

#include "game/units/UnitSheep.h"

/// A sheep that earns its keep: it walks to the trough, eats, walks back, is shorn, and starts again.
/// Off screen it stands still and unseen, and its pen produces for it.
class PenSheep : public UnitSheep {
public:
    void EventState(EventSheepState state, const Args& param = {}) override;

protected:
    /// The sheep's own share of the pen's walking and eating times.
    virtual float GetMoveTimeMultiply() const { return 1; }
    virtual float GetEatingTimeMultiply() const { return 1; }
    virtual void OnSkillStart() {}

private:
    void SetScreenState(bool isOnScreen);
    Routine Arrive();
    Routine Resume();
    Routine MoveEat();
    Routine Eating();
    Routine MoveCut();
    Routine Cutting();
    void ProductionWool();
    Routine WalkTo(Vec3 target);

    /// False until the first walk.
    bool m_hasAppeared = false;
};
