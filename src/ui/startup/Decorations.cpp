/*
 * Animates two decorations: a cloud that is moved on each frame, and sheep that appear one at a
 * time from a routine started once.
 */
#include "ui/startup/Decorations.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"

#include <vector>

REGISTER_COMPONENT(UICloud);
REGISTER_COMPONENT(TermDecoAnimation);

namespace {

constexpr float CloudSpeed = 20;
constexpr float CloudReach = 990;

constexpr double FirstPeekSeconds = 1;
constexpr float ShortestPause = 3.5f;
constexpr float LongestPause = 6;

} // namespace

void UICloud::OnUpdate()
{
    Vec3 position = GetNode()->GetLocalPosition();
    // Scaled by the frame time, so the way from -990 to 990 takes 99 seconds at any frame rate.
    position.x += Time::DeltaTime() * CloudSpeed;
    if (position.x > CloudReach)
        position.x = -CloudReach;
    GetNode()->SetLocalPosition(position);
}

void TermDecoAnimation::OnStart()
{
    StartRoutine(Appear());
}

Routine TermDecoAnimation::Appear()
{
    co_await Seconds(FirstPeekSeconds);
    // Gathered once, after the first wait, so a sheep enabled later is not picked. With none
    // active the routine simply ends.
    std::vector<Ref<Animator>> activeSheep;
    for (Animator* sheep : m_arraySheepAnimators)
        if (sheep->IsActiveAndEnabled())
            activeSheep.emplace_back(sheep);

    while (!activeSheep.empty()) {
        Random::Pick(activeSheep)->Play("Appear");
        co_await Seconds(Random::Range(ShortestPause, LongestPause));
    }
}
