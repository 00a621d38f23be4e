/*
 * Lets one sheep stroll along a horizontal strip without end, in turns of resting and walking a
 * short way, from a random place and with a random start so that several sheep don't move in step.
 */
#include "ui/collection/UICollectionArtSheep.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "game/units/Walk.h"
#include "shell/resources/ResourceLoader.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SheepScale = 1.3f;
constexpr float MaxPosX = 300;
/// Beyond this the sheep turns back.
constexpr float TurningX = 280;
constexpr float ShortestWalk = 70;
constexpr float LongestWalk = 130;
constexpr float Speed = 100;
constexpr float ShortestRestSeconds = 1.5f;
constexpr float LongestRestSeconds = 5;

bool TossCoin()
{
    return Random::Range(0, 2) == 1;
}

} // namespace

void UICollectionArtSheep::SetData(SheepType type)
{
    m_animSheep = ResourceLoader::LoadUISheepAnimation(type, GetNode());
    // Without an animation there is nothing to show, and Stroll must not start, as it plays on
    // m_animSheep unchecked.
    if (!m_animSheep)
        return;
    m_animSheep->GetNode()->SetScale(SheepScale);
    GetNode()->SetLocalPosition(Vec2{Random::Range(-MaxPosX, MaxPosX), 0});
    StartRoutine(Stroll(TossCoin()));
}

Routine UICollectionArtSheep::Stroll(bool startsIdle)
{
    if (!startsIdle)
        co_await Move();
    while (true) {
        m_animSheep->Play("Idle_Full");
        co_await Seconds(Random::Range(ShortestRestSeconds, LongestRestSeconds));
        co_await Move();
    }
}

Routine UICollectionArtSheep::Move()
{
    const float x = GetNode()->GetLocalPosition().x;
    const float distance = Random::Range(ShortestWalk, LongestWalk);
    // Near an edge the way back is forced: from 290 a walk of 100 ends at 190. From 270 the coin
    // may still send it right, where the clamp stops it at 300; the time follows the shortened
    // way, 30 / 100 = 0.3 seconds, so the speed stays the same.
    const bool goesLeft = std::abs(x) > TurningX ? x > 0 : TossCoin();
    const Vec3 target{std::clamp(goesLeft ? x - distance : x + distance, -MaxPosX, MaxPosX), 0, 0};

    GetNode()->SetScale(Vec2{goesLeft ? 1 : -1, 1});
    m_animSheep->Play("Move_Cut");
    co_await WalkLocal(GetNode(), target, std::abs(target.x - x) / Speed);
}
