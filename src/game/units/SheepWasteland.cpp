/*
 * Runs a wasteland sheep's calls for help as an endless loop of speech bubbles, and moves the
 * sheep between two points when a wolf comes. Unlike a pen sheep, it keeps its routines off screen
 * and only its figure is hidden.
 */
#include "game/units/SheepWasteland.h"

#include "engine/base/Random.h"
#include "game/units/Walk.h"

#include <array>

REGISTER_COMPONENT(SheepWasteland);

namespace {

constexpr std::array Lines{"WildLand03", "WildLand04", "WildLand05", "WildLand06", "WildLand07"};
constexpr float LineSeconds = 10;
constexpr float RunSeconds = 3;

} // namespace

void SheepWasteland::Initialize(const Setup& setup)
{
    UnitSheep::Initialize(setup);
    m_transformPoints = setup.points;
}

void SheepWasteland::EventState(EventSheepState state, const Args& param)
{
    if (state == EventSheepState::Appear) {
        StartRoutine(CallForHelp());
    } else if (state == EventSheepState::Event) {
        Flee(param.Get<bool>(0));
    } else if (state == EventSheepState::ScreenState) {
        SetOnScreen(param.Get<bool>(0));
        StartRoutine(FollowScreenState());
    }
}

Routine SheepWasteland::CallForHelp()
{
    co_await Appear();
    co_await Seconds(Random::Range(1.0f, 5.0f));
    // One round takes 15 to 20 seconds: 10 with the bubble up, then a pause of 5 to 10.
    while (true) {
        m_bubble->Show(Random::Pick(Lines));
        co_await Seconds(LineSeconds);
        m_bubble->Hide();
        co_await Seconds(Random::Range(5.0f, 10.0f));
    }
}

void SheepWasteland::Flee(bool isLeft)
{
    const std::size_t point = isLeft ? 1 : 0;
    // An empty m_isLeft equals neither side, so the first wolf is always heeded; a second one from
    // the same side is not.
    if (m_isLeft == isLeft || point >= m_transformPoints.size())
        return;
    m_isLeft = isLeft;
    SingleStartRoutine(RunTo(m_transformPoints[point]->GetPosition()));
}

Routine SheepWasteland::RunTo(Vec2 point)
{
    const Vec3 position = GetNode()->GetPosition();
    const Vec3 target{point, position.z};
    SetAnimationState("Move_Cut");
    SetDirection(target.x < position.x);
    co_await WalkWorld(GetNode(), target, RunSeconds);
    SetAnimationState("Scary");
}

Routine SheepWasteland::FollowScreenState()
{
    // The flag is read a frame later, so of several reports within one frame the last one counts.
    co_await NextFrame();
    GetSheepRoot()->SetActive(IsOnScreen());
}
