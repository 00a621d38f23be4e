/*
 * Turns the dog's skill state into movement and passes it on to the pen. A click, a Skill command
 * and a change of screen state all go through EventSkill, which saves the state, starts the
 * countdown in SkillUnit and picks the routine to show. Off screen the countdown goes on, but the
 * dog is not animated.
 */
#include "game/units/SheepdogNormal.h"

#include "game/Game.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/units/Walk.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UIUnitSheepdog.h"

REGISTER_COMPONENT(SheepdogNormal);

namespace {

constexpr float AppearSeconds = 0.5f;
constexpr float PatrolDistance = 0.75f;
constexpr float PatrolSeconds = 2;
constexpr float BedX = -0.5f;
constexpr float SettleSeconds = 0.25f;

} // namespace

void SheepdogNormal::EventState(EventSheepdogState state, const Args& param)
{
    switch (state) {
    case EventSheepdogState::Appear:
        return SingleStartRoutine(Appear());
    case EventSheepdogState::Idle:
        // While the skill runs or cools down, the dog keeps that state's own animation.
        if (GetSkillState() == SkillState::Skill_Off)
            SetAnimationState("Idle");
        return;
    case EventSheepdogState::Skill:
        // Without the second argument the command only restores a state and leaves the time stamps
        // alone.
        return EventSkill(param.Get<SkillState>(0), param.GetOr(1, false));
    case EventSheepdogState::ScreenState:
        return EventScreenState(param.Get<bool>(0));
    default:
        return;
    }
}

void SheepdogNormal::OnClickSkill()
{
    Game::Units().PlaySkillSoundBySheepdogType(GetSheepdogType());
    EventState(EventSheepdogState::Skill, {SkillState::Skill_On, true});
}

void SheepdogNormal::OnClickSheepdog()
{
    OpenUI<UIUnitSheepdog>()->SetSheepdogData(GetSheepfold()->Index());
}

void SheepdogNormal::EventSkill(SkillState state, bool isSkillStart)
{
    SetSkillState(state);
    // The stamp must come before StartCountdown, which reads the end time from the record.
    // Stamping a restored skill would prolong it.
    if (state == SkillState::Skill_On && isSkillStart)
        StampSkill();
    StartCountdown();
    if (IsOnScreen()) {
        if (state == SkillState::Skill_On)
            SingleStartRoutine(Patrol());
        else if (state == SkillState::Skill_CoolTime)
            SingleStartRoutine(Settle(BedX, false, "Sleep"));
        else
            SingleStartRoutine(Settle(0, true, "Idle"));
    }
    GetSheepfold()->EventState(EventSheepfoldState::Skill, {state});
}

void SheepdogNormal::EventScreenState(bool isOnScreen)
{
    if (isOnScreen == IsOnScreen())
        return;
    SetOnScreen(isOnScreen);
    SetVisible(isOnScreen);
    // This stops the countdown too, so EventSkill is called with the unchanged state to start it
    // again. The new screen flag must be set by then, since EventSkill reads it.
    StopAllRoutines();
    EventSkill(GetSkillState(), false);
}

Routine SheepdogNormal::Appear()
{
    SetAnimationState("Appear");
    co_await Seconds(AppearSeconds);
    EventState(EventSheepdogState::Idle);
}

Routine SheepdogNormal::Patrol()
{
    SetAnimationState("Move");
    // The ends are -0.375 and 0.375, and a full leg takes 2 seconds. The first leg starts wherever
    // the dog is, so each leg is timed by its own distance. The loop ends only when the routine is
    // stopped.
    for (float end = -PatrolDistance / 2;; end = -end)
        co_await WalkTo(end, WalkSeconds(end - GetFigure()->GetLocalPosition().x, PatrolDistance, PatrolSeconds));
}

Routine SheepdogNormal::Settle(float x, bool facesLeft, const char* animation)
{
    SetAnimationState("Move");
    co_await WalkTo(x, SettleSeconds);
    // WalkTo turns the dog the way it walks, so the final facing has to be set afterwards.
    SetDirection(facesLeft);
    SetAnimationState(animation);
}
