#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

/// The game's one source of chance. The same seed gives the same draws on every platform.
namespace Random {

void Seed(uint32_t seed);

/// From `min` up to but excluding `max`. An empty range gives `min`.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// A position, each with the chance that its weight gives it; nothing when no weight is above 0.
std::optional<std::size_t> WeightedIndex(std::span<const int> weights);

/// Any element of a list that is not empty.
template <class List>
const auto& Pick(const List& list)
{
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Random
