/*
 * Runs the timed skill through its cycle: ready, running, cooling down, ready again. A derived
 * class enters a state by calling SetSkillState, which saves and shows it, and then
 * StartCountdown, whose routine calls EnterSkillState when the time is up. The record is shared
 * with the save data, so SetUp can take up a skill that was under way.
 */
#include "game/units/SkillUnit.h"

#include "engine/animation/Animator.h"
#include "game/units/Walk.h"
#include "shell/screens/Bindings.h"
#include "ui/common/Durations.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Color RunningColor = Color::FromRgb(0x398600);
constexpr Color CoolingColor = Color::FromRgb(0x717171);
constexpr double TickOnScreen = 0.1;
/// Not one long wait: game time stands still during a pause, and the device's clock does not.
constexpr double TickOffScreen = 1;

} // namespace

void SkillUnit::SetUp(std::shared_ptr<DataSaveSkillUnit> data, Animator* model, Callback<> onClickUnit)
{
    m_data = std::move(data);
    m_animator = model;
    m_buttonSkill->OnClick.Add({this, &SkillUnit::OnClickSkill});
    m_eventTrigger->AddListener({this, &PlayButtonSound});
    m_eventTrigger->AddListener(std::move(onClickUnit));
    m_imageSkillIcon->SetSprite(LoadSkillIcon(ResourceLoader::SkillIconType::Active));
    // This comes last because entering the saved state calls into the derived class, which may use
    // all that is set above.
    EnterSkillState(GetSkillState());
}

void SkillUnit::Release()
{
    StopAllRoutines();
    // The record is written directly, without EnterSkillState, as the unit is about to go. A unit
    // that is ready or cooling down keeps its record as it is.
    if (GetSkillState() == SkillState::Skill_On) {
        m_data->m_skillState = SkillState::Skill_CoolTime;
        StampSkill();
        StampCoolTime();
    }
    m_buttonSkill->OnClick.RemoveAll();
    m_eventTrigger->RemoveAllListeners();
    DestroyNode();
}

void SkillUnit::SetSkillState(SkillState state)
{
    using IconType = ResourceLoader::SkillIconType;
    m_data->m_skillState = state;
    // StartCountdown must therefore be called after this method, not before it.
    m_countdown.Stop();

    const bool isRunning = state == SkillState::Skill_On;
    // The button shows only while the skill is ready, so a click cannot restart one that is
    // running or cooling down.
    m_buttonSkill->SetActive(state == SkillState::Skill_Off);
    m_imageTimer->SetActive(state != SkillState::Skill_Off);
    m_imageTimer->SetColor(isRunning ? RunningColor : CoolingColor);
    m_imageTimerIcon->SetSprite(LoadSkillIcon(isRunning ? IconType::Active : IconType::Inactive));
}

void SkillUnit::StartCountdown()
{
    if (GetSkillState() == SkillState::Skill_On)
        ReplaceRoutine(m_countdown, CountDown(m_data->m_timeStampDurationTime, SkillState::Skill_CoolTime));
    else if (GetSkillState() == SkillState::Skill_CoolTime)
        ReplaceRoutine(m_countdown, CountDown(m_data->m_timeStampCoolTime, SkillState::Skill_Off));
}

Routine SkillUnit::CountDown(DateTime end, SkillState next)
{
    do {
        // An end that has already passed gives zero, so the loop runs once and the next state
        // follows.
        const TimeSpan remaining = std::max(end - DateTime::Now(), TimeSpan());
        if (IsOnScreen())
            m_textTimer->SetText(FormatFittingClock(remaining));
        // The wait never overshoots the end: with 0.04 seconds left it is 0.04, not a full tick.
        co_await Seconds(std::min(remaining.TotalSeconds(), IsOnScreen() ? TickOnScreen : TickOffScreen));
    } while (DateTime::Now() < end);
    // Entering a state can stop this very routine through SetSkillState, so nothing may follow.
    EnterSkillState(next);
}

void SkillUnit::SetAnimationState(std::string_view animation)
{
    if (!m_animator || animation == m_lastAnimation)
        return;
    m_lastAnimation = animation;
    m_animator->Play(animation);
}

void SkillUnit::SetVisible(bool isVisible)
{
    m_root->SetActive(isVisible);
    m_canvas->SetActive(isVisible);
    // Forgetting the name lets the next SetAnimationState play even the animation that was last
    // shown.
    m_lastAnimation.clear();
}

Routine SkillUnit::WalkTo(float x, float seconds)
{
    const Vec3 position = m_root->GetLocalPosition();
    SetDirection(x < position.x);
    return WalkLocal(m_root, {x, position.y, position.z}, seconds);
}
