#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "game/units/WoolCarrier.h"

#include <optional>

class Animator;
class Image;

NAMED_ENUM(EventWorkerState, Appear, Idle, PickUp_Start, PickUp_Move, PickUp, PickUp_End, Deliver_Move, Save_Wool,
           Skill, Event, ScreenState);

/// A worker with a cart, who fetches the pens' wool to the factory.
///
/// Commands with arguments: `Appear` {bool isFirst, optional}, `Skill` {SkillState}.
class UnitWorker : public WoolCarrier {
public:
    NAMED_MEMBER_ENUM(WorkerAnimationType, Idle, Appear, Hide, Move_Pickup, Pickup, Move_Deliver, Deliver);

    void Initialize(const Setup& setup) override;
    virtual void EventState(EventWorkerState state, const Args& param = {}) = 0;

    BigInteger GetEmptySpace() const;
    bool CheckFullStorage() const { return GetEmptySpace().IsZero(); }

    // Workers share one lane and one door; the factory keeps them from hiding each other. None of this moves the
    // worker himself, so his walks take the time they always take.

    /// Steps toward his place in the queue at the door, 0 in front, a little each frame.
    void StepToQueuePlace(int place);
    /// Where his load's label goes: 0 under his cart, 1 over his head, and higher from there; none hides it. A label
    /// stands in front of every worker, so that no head or cart lies on it.
    void SetLabelSlot(std::optional<int> slot);
    /// The height on the lane that his labels are placed from, which a slot's offset adds to.
    float LaneHeight() const;
    static float LabelOffset(int slot);

protected:
    void SetAnimationState(WorkerAnimationType type);
    /// Brings the label and the pile up to date with the load. The pile only grows, until the cart is emptied.
    void ShowStorage();
    void TintFlyingWool(Color color);
    void TintCartWool(Color color);

private:
    void OnChangeSkin(SKIN_TYPE type) override;
    void LoadPartsCart();
    void ShowPile();

    Wired<Node> m_body{this, "m_body"};
    Wired<Node> m_root{this, "m_root"};
    Wired<Node> m_label{this, "m_label"};
    Wired<Text> m_textStorage{this, "m_textStorage"};
    Ref<Animator> m_animator;
    Ref<Node> m_partsCart;
    Ref<Image> m_imageCartWool;
    Color m_woolColor;
    /// 0 for an empty cart.
    int m_pileStep = 0;
};
