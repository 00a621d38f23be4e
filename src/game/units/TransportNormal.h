#pragma once

#include "game/units/UnitTransport.h"

/// Sails in to the factory's pipe, loads, sells its load as it passes the board, and waits off screen to be called
/// again.
class TransportNormal : public UnitTransport {
public:
    void Initialize(const Setup& setup) override;
    void EventState(EventTransportState state, const Args& param = {}) override;
    void RecieveWool(const BigInteger& wool) override;

private:
    void Idle();
    Routine SailIn();
    Routine Load(BigInteger amount, float animationTime);
    Routine SailOff();
    Routine SellAtBoard();
    void Sell();
    float SecondsTo(float x) const;
    Routine SailTo(float x);

    Vec3 m_initPosition{0};
};
