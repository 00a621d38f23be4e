#pragma once

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"

class Node;

// A unit's walk: at an even pace of game time, ending exactly on the target. One of no length ends at once.
// The node must outlive the routine, as a unit's own nodes do.

/// `target` is in the parent's space.
Routine WalkLocal(Node* node, Vec3 target, float seconds);
Routine WalkWorld(Node* node, Vec3 target, float seconds);

/// The time that `distance` takes at a pace of `standardDistance` in `standardSeconds`.
float WalkSeconds(float distance, float standardDistance, float standardSeconds);
