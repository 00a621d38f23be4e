/*
 * Runs a worker's round as a chain of states, in which each step ends by sending the next one
 * through EventState. From PickUp_Start he walks to a pen and picks up, pen after pen by
 * m_targetIndex, then delivers, unloads and goes idle until he is sent out again. Picking up from
 * a pen with wool is the one step that does not send its successor: it waits for the pen to call
 * RecieveWool. From then until PickUpEnd, m_targetSheepfold stands for a pen that he has claimed
 * and must free.
 */
#include "game/units/WorkerNormal.h"

#include "data/tables/DataGroupFactory.h"
#include "data/tables/ProductionModel.h"
#include "engine/base/Random.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/units/UnitManager.h"
#include "game/units/Walk.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(WorkerNormal);

namespace {

constexpr float AppearSeconds = 2;
constexpr float WoolPollSeconds = 0.5f;
constexpr std::array IdleLines{"Normal46", "Normal47"};

StructureSheepfold* FindSheepfold(int index)
{
    return Game::Maker().GetSheepfold(index);
}

} // namespace

void WorkerNormal::EventState(EventWorkerState state, const Args& param)
{
    // GetFactory is null once he is released, and the steps below use it unchecked.
    if (!GetFactory())
        return;
    switch (state) {
    case EventWorkerState::Appear:
        return SingleStartRoutine(Appear(param.GetOr(0, false)));
    case EventWorkerState::Idle:
        return Idle();
    case EventWorkerState::PickUp_Start:
        return PickUpStart();
    case EventWorkerState::PickUp_Move:
        return SingleStartRoutine(PickUpMove());
    case EventWorkerState::PickUp:
        return SingleStartRoutine(PickUp());
    case EventWorkerState::PickUp_End:
        return PickUpEnd();
    case EventWorkerState::Deliver_Move:
        return SingleStartRoutine(DeliverMove());
    case EventWorkerState::Save_Wool:
        return SingleStartRoutine(SaveWool());
    case EventWorkerState::Skill:
        return SetSkill(param.Get<SkillState>(0));
    default:
        return;
    }
}

void WorkerNormal::RecieveWool(const BigInteger& wool)
{
    AddStorageWool(wool);
    ShowStorage();
    EventState(EventWorkerState::PickUp_End);
}

Routine WorkerNormal::Appear(bool isFirst)
{
    SetAnimationState(WorkerAnimationType::Appear);
    co_await Seconds(AppearSeconds);
    // The first worker starts his round by himself as soon as a pen has wool, looking every half
    // second. Others go idle and wait to be sent.
    while (isFirst && !Game::InGame().CheckSheepfoldHasProductWool())
        co_await Seconds(WoolPollSeconds);
    EventState(isFirst ? EventWorkerState::PickUp_Start : EventWorkerState::Idle);
}

void WorkerNormal::Idle()
{
    m_isWork = false;
    SetAnimationState(WorkerAnimationType::Idle);
    // One speaks at a time, or the bubbles of those waiting together would lie on each other.
    const auto workers = GetNode()->GetParent()->GetComponentsInChildren<WorkerNormal>();
    // The worker with index 0 never speaks.
    if (m_index == 0 || std::ranges::any_of(workers, [](const WorkerNormal* other) { return other->IsSpeaking(); }))
        return;
    m_bubble->Show(Random::Pick(IdleLines));
    // PickUpStart hides the bubble but leaves the timer running, so one from an earlier idle could
    // cut this line short.
    m_bubbleTimer.Stop();
    m_bubbleTimer = After(Random::Range(3.0f, 5.0f), {m_bubble.Get(), &SpeechBubble::Hide});
}

void WorkerNormal::PickUpStart()
{
    m_isWork = true;
    m_bubble->Hide();
    m_targetIndex = 0;
    EventState(EventWorkerState::PickUp_Move);
}

Routine WorkerNormal::PickUpMove()
{
    SetAnimationState(WorkerAnimationType::Move_Pickup);
    m_targetSheepfold = FindSheepfold(m_targetIndex);
    if (m_targetSheepfold)
        co_await WalkTo(m_targetSheepfold->GetNode()->GetPosition().y, 1);
    EventState(EventWorkerState::PickUp);
}

Routine WorkerNormal::PickUp()
{
    StructureSheepfold* pen = m_targetSheepfold;
    // Nothing to fetch here, or another worker is at it: go on without claiming the pen.
    if (!pen || pen->GetStorageWool().IsZero() || pen->IsPickingWool()) {
        // A pen taken by another stays taken until he is done: only the one who picks up frees it.
        m_targetSheepfold = nullptr;
        EventState(EventWorkerState::PickUp_End);
        co_return;
    }
    pen->SetPickingWool(true);
    SetAnimationState(WorkerAnimationType::Pickup);
    TintFlyingWool(pen->SheepColor());
    // A decrease of 0.2 turns a pickup time of 2 seconds into 1.6.
    co_await Seconds((1 - m_skillPickupTimeDecrease) * GetFactory()->GetDataFactoryUpgrade().worker_pickup_time);
    // The pile has a single colour, so wool from earlier pens takes on this pen's colour too.
    TintCartWool(pen->SheepColor());
    // The pen stays claimed past the end of this routine; PickUpEnd frees it once the wool is on
    // the cart.
    pen->EventState(EventSheepfoldState::PickUp_Wool, {this});
}

void WorkerNormal::PickUpEnd()
{
    if (m_targetSheepfold)
        m_targetSheepfold->SetPickingWool(false);
    const StructureSheepfold* next = FindSheepfold(++m_targetIndex);
    // The first closed pen ends the round, even if open ones follow. With pens 0 and 1 open and 2
    // closed, he turns back after pen 1.
    const bool goesOn = next && next->isOpen() && !CheckFullStorage();
    EventState(goesOn ? EventWorkerState::PickUp_Move : EventWorkerState::Deliver_Move);
}

Routine WorkerNormal::DeliverMove()
{
    GetFactory()->SetWorkerTransportAvailable();
    SetAnimationState(WorkerAnimationType::Move_Deliver);
    co_await WalkTo(GetNode()->GetParent()->GetPosition().y, ProductionModel::DeliverSpeedMultiply);
    EventState(EventWorkerState::Save_Wool);
}

Routine WorkerNormal::SaveWool()
{
    if (!GetStorage().IsZero()) {
        SetAnimationState(WorkerAnimationType::Deliver);
        co_await Seconds(ProductionModel::UnloadingSeconds);
        // The load is cleared while the argument is built, so it has left the wool in transit
        // before the factory saves it. ShowStorage has to follow, to show the cart empty.
        GetFactory()->EventState(EventFactoryState::Save_Wool, {GetStorageWoolAndClear()});
        ShowStorage();
    }
    EventState(EventWorkerState::Idle);
}

void WorkerNormal::SetSkill(SkillState state)
{
    // Any state but Skill_On leaves manager null, which sets both decreases back to 0. With the
    // skill on, an effect of 20 becomes 0.2 for the matching type and 0 for the other. A walk
    // already under way keeps its pace, as WalkTo works out the time at the start.
    const UnitManager* manager = state == SkillState::Skill_On ? GetFactory()->GetUnitManager() : nullptr;
    const auto decreaseBy = [manager](ManagerSkillType type) {
        return manager && manager->GetSkillType() == type ? static_cast<float>(manager->GetSkillEffect()) * 0.01f : 0;
    };
    m_skillPickupTimeDecrease = decreaseBy(ManagerSkillType::PickupTimeDecrease);
    m_skillMoveTimeDecrease = decreaseBy(ManagerSkillType::MoveTimeDecrease);
}

/// The pace is set by the way from the factory to the first pen, which takes half of `worker_speed`.
Routine WorkerNormal::WalkTo(float y, float speedMultiply)
{
    const StructureSheepfold* firstPen = FindSheepfold(0);
    const float factoryY = GetNode()->GetParent()->GetPosition().y;
    const float standardDistance = firstPen ? firstPen->GetNode()->GetPosition().y - factoryY : 0;
    const float standardSeconds =
        (1 - m_skillMoveTimeDecrease) * GetFactory()->GetDataFactoryUpgrade().worker_speed / 2;
    const Vec3 position = GetNode()->GetPosition();
    // With worker_speed 4 and the first pen 2 units from the factory, 2 units take 2 seconds. A
    // way of 6 units then takes 6 seconds, or 3 with a speedMultiply of 2. Without a first pen the
    // time is 0 and he is at the target at once.
    const float seconds = WalkSeconds(y - position.y, standardDistance, standardSeconds) / speedMultiply;
    return WalkWorld(GetNode(), {position.x, y, position.z}, seconds);
}
