/*
 * Turns stored wool into gold with two endless loops and three event handlers. The worker loop
 * sends out one free worker at a time, the transport loop brings in ships, and both direct their
 * units through EventState. Wool handed in raises the storage, an arriving ship takes a load out
 * of it, and sold wool becomes gold with an effect to show it.
 */
#include "game/structures/FactoryNormal.h"

#include "core/UtilBigInteger.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/Game.h"
#include "game/effects/WorldEffects.h"
#include "game/systems/GameSystemBoard.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemPool.h"
#include "game/units/UnitTransport.h"
#include "game/units/UnitWorker.h"

namespace {

/// At level 1; faster ships load faster.
constexpr float LoadingSeconds = 0.5f;
constexpr float ShipmentClipSpeed = 2;

// Takes the first in list order, which is also the order in which ArrangeWorkers lines up those
// who wait, so the one in front leaves first. Null when all are busy.
template <class Unit>
Unit* FirstIdle(const std::vector<Ref<Unit>>& units)
{
    const auto idle = std::ranges::find_if(units, [](const Unit* unit) { return !unit->GetIsWork(); });
    return idle != units.end() ? idle->Get() : nullptr;
}

/// Spreads the workers out along the lane.
float DrawDispatchPause(float workerSpeed)
{
    // A speed of 0.5 gives a pause of 1 to 2.5 seconds; from a speed of 1 upward the limits hold
    // it at 2 to 4.
    return Random::Range(std::min(2 * workerSpeed, 2.0f), std::min(5 * workerSpeed, 4.0f));
}

} // namespace

UnitWorker* FactoryNormal::CreateWorker()
{
    UnitWorker* worker = Game::Maker().CreateWorkerNormal(GetWorkerParent());
    worker->Initialize({.factory = this});
    // Adds the worker to the list itself, so callers only have to set his state.
    return m_listWorker.emplace_back(worker);
}

UnitTransport* FactoryNormal::CreateTransport()
{
    UnitTransport* transport = Game::Maker().CreateTransport(GetTransportParent());
    transport->Initialize({.factory = this});
    return m_listTransport.emplace_back(transport);
}

UnitWorker* FactoryNormal::FindWorkerToDispatch() const
{
    const bool isWanted = m_workerTransportAvailable && Game::InGame().CheckSheepfoldHasProductWool();
    return isWanted ? FirstIdle(m_listWorker) : nullptr;
}

Routine FactoryNormal::WorkerLoop()
{
    while (true) {
        m_workerTransportAvailable = true;
        UnitWorker* worker = nullptr;
        while (!worker) {
            // Waits before looking, so that the loop gives way to the rest of the game even while
            // nobody can be sent.
            co_await Seconds(PollSeconds);
            worker = FindWorkerToDispatch();
        }
        m_workerTransportAvailable = false;
        worker->EventState(EventWorkerState::PickUp_Start);
        // The speed is read anew each round, so an upgrade counts from the next pause on.
        co_await Seconds(DrawDispatchPause(GetDataFactoryUpgrade().worker_speed));
    }
}

Routine FactoryNormal::TransportLoop()
{
    const auto isAtThePipe = [](const UnitTransport* transport) { return transport->CheckTransporting(); };
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // Time runs on while a ship is at the pipe. With a ship_speed of 6 ships come at least 3
        // seconds apart, and if one stays for 4, the next appears as soon as it is gone.
        if (std::ranges::any_of(m_listTransport, isAtThePipe) || elapsed < GetDataFactoryUpgrade().ship_speed / 2)
            continue;
        elapsed = 0;
        // When every ship is busy a new one joins the list, so the fleet can outgrow its first
        // four.
        UnitTransport* idle = FirstIdle(m_listTransport);
        (idle ? idle : CreateTransport())->EventState(EventTransportState::Appear);
    }
}

void FactoryNormal::EventSaveWool(const BigInteger& amount)
{
    AddStorageWool(amount);
    m_animatorHopper->Play("Bounce");
    RefreshStorage();
}

void FactoryNormal::EventShipmentWoolStart(UnitTransport& transport)
{
    const BigInteger load = GetStorageWool(GetShipCapacity());
    float delay = 0;
    // With nothing to load the clip is skipped, but the ship still gets its start event, with a
    // zero load and no delay. Otherwise clip and delay scale together: a rate of 2 plays at speed
    // 4 and loads in 0.25 seconds.
    if (!load.IsZero()) {
        const float rate = GetTransportSpeedRate();
        m_animator->SetSpeed(ShipmentClipSpeed * rate);
        m_animator->Play("Shipment");
        delay = LoadingSeconds / rate;
    }
    transport.EventState(EventTransportState::Shipment_Start, {load, delay});
    RefreshStorage();
}

void FactoryNormal::EventAddGold(const BigInteger& wool)
{
    const BigInteger gold = Game::InGame().FactoryEarnGold(wool);
    // The gold is already earned at this point, so a sale counts even when the pool has no effect
    // to give.
    if (EffectGoldWithParticle* effect = Game::Pool().GetEffectGold(Game::Board().GetTransformEffect()))
        effect->ShowGoldEffect(UtilBigInteger::BigIntegerToString(gold));
    Game::Board().ShowBoostScaleEffect();
}
