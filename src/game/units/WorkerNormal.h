#pragma once

#include "game/units/SpeechBubble.h"
#include "game/units/UnitWorker.h"

class StructureSheepfold;

/// Walks down the lane from pen to pen until his cart is full or the pens end, and hurries back to unload.
class WorkerNormal : public UnitWorker {
public:
    void EventState(EventWorkerState state, const Args& param = {}) override;
    /// The pen's answer to a pick-up, which ends it.
    void RecieveWool(const BigInteger& wool) override;
    bool IsSpeaking() const { return m_bubble->IsShown(); }

private:
    Routine Appear(bool isFirst);
    void Idle();
    void PickUpStart();
    Routine PickUpMove();
    Routine PickUp();
    void PickUpEnd();
    Routine DeliverMove();
    Routine SaveWool();
    void SetSkill(SkillState state);
    Routine WalkTo(float y, float speedMultiply);

    Wired<SpeechBubble> m_bubble{this, "m_bubble"};
    RoutineHandle m_bubbleTimer;
    int m_targetIndex = 0;
    Ref<StructureSheepfold> m_targetSheepfold;
    float m_skillPickupTimeDecrease = 0;
    float m_skillMoveTimeDecrease = 0;
};
