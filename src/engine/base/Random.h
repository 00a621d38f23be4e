#pragma once

#include <cstdint>

/// The game's one source of chance. The same seed gives the same draws on every platform.
namespace Random {

void Seed(uint32_t seed);

/// From `min` up to but excluding `max`. An empty range gives `min`.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

} // namespace Random
