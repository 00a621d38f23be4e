#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "game/units/WoolCarrier.h"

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

    Wired<Node> m_root{this, "m_root"};
    Wired<Text> m_textStorage{this, "m_textStorage"};
    Ref<Animator> m_animator;
    Ref<Node> m_partsCart;
    Ref<Image> m_imageCartWool;
    Color m_woolColor;
    /// 0 for an empty cart.
    int m_pileStep = 0;
};
