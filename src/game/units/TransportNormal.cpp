/*
 * Takes the ship through a voyage by commands: Appear sails it to the pipe, Shipment_Start loads
 * it, Shipment_End reports to the factory and sends it off, and Idle puts it back at its start.
 * The wool stays in the ship's storage until Sell empties it at the board and reports the amount
 * to the factory. Without a factory, commands are ignored.
 */
#include "game/units/TransportNormal.h"

#include "data/tables/DataGroupFactory.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/systems/GameSystemBoard.h"
#include "game/units/Walk.h"

REGISTER_COMPONENT(TransportNormal);

namespace {

/// The ship stops this far past the pipe, with its hold under it.
constexpr float PickupPositionOffset = 0.476f;
/// At the first level's speed, loading begins this long before the ship stops.
constexpr float LoadingLead = 0.485f;
constexpr float TargetViewportX = 1.2f;

float EndOfVoyage()
{
    // A viewport is 1 wide, so 1.2 lies a fifth of its width beyond the right edge. The point is
    // worked out on each call and follows the current view.
    return View::Of(Layer::Farm).ViewportToWorld({TargetViewportX, 0}).x;
}

} // namespace

void TransportNormal::Initialize(const Setup& setup)
{
    UnitTransport::Initialize(setup);
    m_initPosition = GetNode()->GetPosition();
}

void TransportNormal::EventState(EventTransportState state, const Args& param)
{
    if (!GetFactory())
        return;
    m_eventState = state;
    switch (state) {
    case EventTransportState::Idle:
        return Idle();
    case EventTransportState::Appear:
        return SingleStartRoutine(SailIn());
    case EventTransportState::Shipment_Start:
        StartRoutine(Load(param.Get<BigInteger>(0), param.Get<float>(1)));
        return;
    case EventTransportState::Shipment_End:
        GetFactory()->EventState(EventFactoryState::Shipment_Wool_End, {});
        return EventState(EventTransportState::Transport_Move);
    case EventTransportState::Transport_Move:
        return SingleStartRoutine(SailOff());
    case EventTransportState::Add_Gold:
        return Sell();
    default:
        return;
    }
}

void TransportNormal::RecieveWool(const BigInteger& wool)
{
    // Wool handed over this way skips the loading time and the bounce, and the ship leaves at
    // once.
    AddStorageWool(wool);
    EventState(EventTransportState::Shipment_End);
}

void TransportNormal::Idle()
{
    m_isWork = false;
    GetNode()->SetPosition(m_initPosition);
    ShowLoad(false);
}

Routine TransportNormal::SailIn()
{
    m_isWork = true;
    const float berth = GetFactory()->GetPipePisition()->GetPosition().x + PickupPositionOffset;
    // The factory is called while the ship is still moving. At a speed rate of 2 the lead halves
    // to 0.2425 seconds, to match the shorter approach.
    After(SecondsTo(berth) - LoadingLead / GetFactory()->GetTransportSpeedRate(),
          {this, [this] { GetFactory()->EventState(EventFactoryState::Shipment_Wool_Start, {this}); }});
    return SailTo(berth);
}

// The amount is taken by value, as the routine outlives the command's arguments.
Routine TransportNormal::Load(BigInteger amount, float animationTime)
{
    AddStorageWool(amount);
    co_await Seconds(animationTime);
    // A ship that got nothing shows no load and does not bounce, but it still sails.
    ShowLoad(!amount.IsZero());
    if (!amount.IsZero())
        SetAnimationState(TransportAnimationType::Bounce);
    EventState(EventTransportState::Shipment_End);
}

Routine TransportNormal::SailOff()
{
    // The sale runs beside the voyage, so the ship does not stop at the board.
    RoutineHandle sale = StartRoutine(SellAtBoard());
    co_await SailTo(EndOfVoyage());
    // A long frame can carry the ship past the board and to the end at once.
    if (sale.IsRunning()) {
        // The load must be sold before Idle ends the voyage.
        sale.Stop();
        EventState(EventTransportState::Add_Gold);
    }
    EventState(EventTransportState::Idle);
}

Routine TransportNormal::SellAtBoard()
{
    const float boardX = Game::Board().GetTransformEffect()->GetPosition().x;
    while (GetNode()->GetPosition().x < boardX)
        co_await NextFrame();
    EventState(EventTransportState::Add_Gold);
}

void TransportNormal::Sell()
{
    // Taking the load also empties the storage, so a second call finds zero and brings no gold.
    const BigInteger load = GetStorageWoolAndClear();
    if (!load.IsZero())
        GetFactory()->EventState(EventFactoryState::Add_Gold, {load});
}

/// The whole voyage takes `ship_speed` seconds.
float TransportNormal::SecondsTo(float x) const
{
    // The full voyage is measured from the parent node, not from the ship, so the speed is the
    // same on both legs. ship_speed is a duration: with 10 seconds for 20 units, 5 units take 2.5
    // seconds, and a larger value means a slower ship.
    const float voyage = EndOfVoyage() - GetNode()->GetParent()->GetPosition().x;
    return WalkSeconds(x - GetNode()->GetPosition().x, voyage, GetFactory()->GetDataFactoryUpgrade().ship_speed);
}

Routine TransportNormal::SailTo(float x)
{
    const Vec3 position = GetNode()->GetPosition();
    return WalkWorld(GetNode(), {x, position.y, position.z}, SecondsTo(x));
}
