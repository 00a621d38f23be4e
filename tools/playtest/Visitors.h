#pragma once

#include "game/contents/WildAnimalType.h"

/// Sends a visitor to the wild area and turns the camera there. For a family sheep the girl's story is first accepted.
void StartVisitor(WildAnimalType type);
