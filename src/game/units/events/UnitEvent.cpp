/*
 * Gives event visitors their shared animation, facing, pacing and removal; Remove ends in Release,
 * which stops the routines before it destroys the node they work on.
 */
#include "game/units/events/UnitEvent.h"

#include "game/systems/GameSystemMaker.h"
#include "game/units/Walk.h"

namespace {

constexpr float PaceReach = 1;
constexpr float PaceLegSeconds = 2;

} // namespace

void UnitEvent::Release()
{
    StopAllRoutines();
    DestroyNode();
}

// Without an animator under the root nothing plays and the length is 0.
float UnitEvent::SetAnimationState(std::string_view animation)
{
    auto* animator = m_root->GetComponentInChildren<Animator>();
    if (!animator)
        return 0;
    animator->Play(animation);
    return animator->CurrentLength();
}

void UnitEvent::SetDirection(bool isLeft)
{
    m_root->SetScale(Vec2{isLeft ? 1 : -1, 1});
}

Routine UnitEvent::Pace()
{
    for (bool isLeft = true;; isLeft = !isLeft) {
        // Only x is replaced, so a leg keeps the height and depth it starts from.
        Vec3 target = GetNode()->GetLocalPosition();
        target.x = isLeft ? -PaceReach : PaceReach;
        SetDirection(isLeft);
        co_await WalkLocal(GetNode(), target, PaceLegSeconds);
    }
}

void UnitEvent::Remove()
{
    Game::Maker().RemoveEventUnit(this);
    Release();
}
