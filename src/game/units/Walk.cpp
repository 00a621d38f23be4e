/*
 * Moves a node in a straight line at an even pace, with one routine for both local and world
 * space.
 */
#include "game/units/Walk.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace {

using PositionSetter = void (Node::*)(Vec3);

Routine Walk(Node* node, PositionSetter setPosition, Vec3 start, Vec3 target, float seconds)
{
    // Zero seconds skips the loop, so elapsed / seconds never divides by zero.
    for (float elapsed = 0; start != target && elapsed < seconds; elapsed += Time::DeltaTime()) {
        (node->*setPosition)(Lerp(start, target, elapsed / seconds));
        co_await NextFrame();
    }
    (node->*setPosition)(target);
}

} // namespace

Routine WalkLocal(Node* node, Vec3 target, float seconds)
{
    return Walk(node, &Node::SetLocalPosition, node->GetLocalPosition(), target, seconds);
}

Routine WalkWorld(Node* node, Vec3 target, float seconds)
{
    return Walk(node, &Node::SetPosition, node->GetPosition(), target, seconds);
}

float WalkSeconds(float distance, float standardDistance, float standardSeconds)
{
    // A distance of -3 at a pace of 6 in 4 seconds takes 2 seconds; a zero standard gives no time
    // at all.
    return standardDistance == 0 ? 0 : standardSeconds * std::abs(distance / standardDistance);
}
