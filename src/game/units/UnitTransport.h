#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"
#include "game/units/WoolCarrier.h"

class Animator;

NAMED_ENUM(EventTransportState, Idle, Appear, Shipment_Start, Shipment_End, Transport_Move, Add_Gold, Event,
           ScreenState);

/// A ship, which takes the factory's wool away to be sold.
///
/// Commands with arguments: `Shipment_Start` {BigInteger amount, float animationTime}.
class UnitTransport : public WoolCarrier {
public:
    NAMED_MEMBER_ENUM(TransportAnimationType, Idle, Bounce);

    void Initialize(const Setup& setup) override;
    virtual void EventState(EventTransportState state, const Args& param = {}) = 0;

    /// True while it arrives or loads, and so keeps the next ship waiting.
    bool CheckTransporting() const;

protected:
    void SetAnimationState(TransportAnimationType type);
    void ShowLoad(bool isShown);

    EventTransportState m_eventState = EventTransportState::Idle;

private:
    void OnChangeSkin(SKIN_TYPE type) override;
    void LoadTransportAnimation();

    Wired<Node> m_root{this, "m_root"};
    Ref<Animator> m_animator;
    Ref<Node> m_objWool;
};
