/*
 * Plays a manager's behaviour at its factory: it appears, runs about while its skill is on, and
 * rests while it is off. Events enter through EventState, and a click on the skill takes the same
 * path. EventSkill records the new state, passes it to the factory and chooses between Cheer and
 * Rest.
 */
#include "game/units/ManagerNormal.h"

#include "engine/base/Random.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/systems/GameSystemDataUnits.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UIUnitManager.h"

REGISTER_COMPONENT(ManagerNormal);

namespace {

constexpr float AppearSeconds = 0.5f;
constexpr float YardLength = 2.5f;
constexpr float RunSeconds = 3;
constexpr float WalkHomeSeconds = 1;

} // namespace

void ManagerNormal::EventState(EventManagerState state, const Args& param)
{
    // A skill event without a second value counts as no fresh start, so the skill is not stamped.
    // Idle is ignored while the skill is on, as it would override the running animation.
    if (state == EventManagerState::Skill)
        EventSkill(param.Get<SkillState>(0), param.GetOr(1, false));
    else if (state == EventManagerState::Appear)
        SingleStartRoutine(Appear());
    else if (state == EventManagerState::Idle && GetSkillState() != SkillState::Skill_On)
        SetAnimationState("Idle");
}

void ManagerNormal::OnClickSkill()
{
    Game::Units().PlaySkillSoundByFactoryManagerType(GetManagerType());
    EventState(EventManagerState::Skill, {SkillState::Skill_On, true});
}

void ManagerNormal::OnClickManager()
{
    OpenUI<UIUnitManager>()->SetManagerData();
}

void ManagerNormal::EventSkill(SkillState state, bool isSkillStart)
{
    // Recorded first, because Rest and the Idle event both read the state back.
    SetSkillState(state);
    if (state == SkillState::Skill_On && isSkillStart)
        StampSkill();
    // Started apart from the single routine below, so that the choice of Cheer or Rest does not
    // cut the message short.
    StartRoutine(TellFactory(state));
    StartCountdown();
    SingleStartRoutine(state == SkillState::Skill_On ? Cheer() : Rest());
}

/// A frame later, so that a factory that is still being built has its workers by then.
Routine ManagerNormal::TellFactory(SkillState state)
{
    co_await NextFrame();
    GetFactory()->EventState(EventFactoryState::Skill, {state});
}

Routine ManagerNormal::Appear()
{
    SetAnimationState("Appear");
    co_await Seconds(AppearSeconds);
    // Goes through the event rather than setting the animation directly, so that a skill that is
    // on by now keeps its own.
    EventState(EventManagerState::Idle);
}

Routine ManagerNormal::Cheer()
{
    SetAnimationState("Move_Fever");
    // Has no exit of its own: it runs 2.5 units out and back, about six seconds a lap, until
    // another routine takes its place.
    while (true) {
        co_await WalkTo(YardLength, RunSeconds);
        co_await WalkTo(0, RunSeconds);
    }
}

Routine ManagerNormal::Rest()
{
    SetAnimationState("Move");
    co_await WalkTo(0, WalkHomeSeconds);
    SetDirection(false);
    SetAnimationState("Idle");
    // The state is read once per pose, so if it changes, the loop itself notices only after the
    // current wait, which can last up to 5 seconds.
    while (GetSkillState() == SkillState::Skill_Off) {
        SetAnimationState(Random::Range(0, 2) == 0 ? "Idle" : "Smile");
        co_await Seconds(Random::Range(2.0f, 5.0f));
    }
}
