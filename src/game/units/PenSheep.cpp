/*
 * Drives a pen sheep round a loop: walk to the trough, eat, walk back, be shorn, hand over the
 * wool. Each step ends by sending the next command through EventState, so a single Move_Eat keeps
 * the loop going until the routines are stopped. Leaving the screen stops them where the sheep
 * stands, and Resume takes up the loop from there. The pen supplies the times and the skill's cuts
 * to them.
 */
#include "game/units/PenSheep.h"

#include "data/tables/ProductionModel.h"
#include "data/tables/UnitRows.h"
#include "engine/base/Random.h"
#include "game/structures/StructureSheepfold.h"
#include "game/units/Walk.h"

#include <glm/geometric.hpp>

namespace {

/// How far a sheep strays from its row, so that those at the trough do not hide each other.
constexpr float RowJitter = 0.05f;
constexpr float ResumeDelay = 0.01f;

} // namespace

void PenSheep::EventState(EventSheepState state, const Args& param)
{
    // Release clears the pen, so a command that comes later is dropped here.
    if (!GetSheepfold())
        return;
    // The test goes by the enum's order: a working state declared outside this range would not
    // mark the sheep as having appeared.
    if (state >= EventSheepState::Move_Eat && state <= EventSheepState::Production_Wool)
        m_hasAppeared = true;

    switch (state) {
    case EventSheepState::Appear:
        return SingleStartRoutine(Arrive());
    case EventSheepState::Move_Eat:
        return SingleStartRoutine(MoveEat());
    case EventSheepState::Eating:
        return SingleStartRoutine(Eating());
    case EventSheepState::Move_Cut:
        return SingleStartRoutine(MoveCut());
    case EventSheepState::Cutting:
        return SingleStartRoutine(Cutting());
    case EventSheepState::Production_Wool:
        return ProductionWool();
    case EventSheepState::Skill:
        if (param.Get<SkillState>(0) == SkillState::Skill_On && IsOnScreen() && m_hasAppeared)
            OnSkillStart();
        return;
    case EventSheepState::ScreenState:
        return SetScreenState(param.Get<bool>(0));
    default:
        return;
    }
}

void PenSheep::SetScreenState(bool isOnScreen)
{
    // A repeated report would otherwise start a second Resume.
    if (isOnScreen == IsOnScreen())
        return;
    SetOnScreen(isOnScreen);
    GetSheepRoot()->SetActive(isOnScreen);
    if (isOnScreen)
        StartRoutine(Resume());
    else
        StopAllRoutines();
}

Routine PenSheep::Arrive()
{
    co_await Appear();
    EventState(EventSheepState::Move_Eat);
}

Routine PenSheep::Resume()
{
    co_await Seconds(ResumeDelay);
    // A sheep whose arrival was cut short must go to the trough; the others take either way by
    // chance.
    const bool isHungry = !m_hasAppeared || Random::Range(0, 2) == 0;
    EventState(isHungry ? EventSheepState::Move_Eat : EventSheepState::Move_Cut);
}

Routine PenSheep::MoveEat()
{
    SetDirection(false);
    SetAnimationState("Move_Eat");
    const float jitter = Random::Range(-RowJitter, RowJitter);
    const Vec3 position = GetNode()->GetLocalPosition();
    // MoveCut walks back to the home row, so the jitter does not add up from round to round.
    const Vec3 trough{m_MoveDistance, position.y + jitter, position.z + jitter};
    co_await WalkTo(trough);
    EventState(EventSheepState::Eating);
}

Routine PenSheep::Eating()
{
    const float decrease = GetSheepfold()->GetSkillEatDecrease();
    SetAnimationState("Eat", 1 + decrease);
    // With a decrease of 0.25, a multiplier of 1 and an eating_time of 8, the sheep eats for 6
    // seconds, animated at 1.25 times the speed.
    co_await Seconds((1 - decrease) * GetEatingTimeMultiply() * GetSheepfold()->GetDataSheepStatus().eating_time);
    EventState(EventSheepState::Move_Cut);
}

Routine PenSheep::MoveCut()
{
    SetDirection(true);
    SetAnimationState("Move_Cut");
    const Vec3 shears{0, GetHome().y, GetHome().z};
    co_await WalkTo(shears);
    EventState(EventSheepState::Cutting);
}

Routine PenSheep::Cutting()
{
    if (IsOnScreen()) {
        SetAnimationState("Cut");
        // The zero position asks the pen for its shears and hands over no wool.
        GetSheepfold()->EventState(EventSheepfoldState::Production_Wool, {Vec3{0}, this});
    }
    co_await Seconds(ProductionModel::ShearingSeconds);
    EventState(EventSheepState::Production_Wool);
}

void PenSheep::ProductionWool()
{
    GetSheepfold()->EventState(EventSheepfoldState::Production_Wool, {GetNode()->GetPosition(), this});
    EventState(EventSheepState::Move_Eat);
}

Routine PenSheep::WalkTo(Vec3 target)
{
    const StructureSheepfold& pen = *GetSheepfold();
    // move_time covers both ways, hence the half: 10 seconds with a decrease of 0.2 and a
    // multiplier of 1 leave 4 seconds one way.
    const float oneWay =
        (1 - pen.GetSkillMoveDecrease()) * GetMoveTimeMultiply() * pen.GetDataSheepStatus().move_time / 2;
    const float distance = glm::distance(GetNode()->GetLocalPosition(), target);
    return WalkLocal(GetNode(), target, WalkSeconds(distance, m_MoveDistance, oneWay));
}
