/*
 * Draws whole numbers, reals and weighted positions from one shared generator, seeded from the
 * device until Seed is called.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The standard distributions are not used: their results differ between libraries.
std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Random::Seed(uint32_t seed)
{
    Generator().seed(seed);
}

int Random::Range(int min, int max)
{
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min)
        return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales a 32-bit draw by the count and keeps the high half: from 0 to 6, a draw of 2147483648
    // gives 3.
    return static_cast<int>(min + static_cast<int64_t>(Generator()() * count >> 32));
}

float Random::Range(float min, float max)
{
    return static_cast<float>(min + (double{max} - min) * Value());
}

float Random::Value()
{
    return static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max());
}

std::optional<std::size_t> Random::WeightedIndex(std::span<const int> weights)
{
    int64_t total = 0;
    for (const int weight : weights)
        total += std::max(weight, 0);
    auto ticket = static_cast<int64_t>(std::ldexp(static_cast<double>(Generator()()), -32) * total);
    for (std::size_t position = 0; position < weights.size(); ++position) {
        // With weights 2, 0, 3, ticket 2 falls to 0, stays there, then goes negative at position
        // 2.
        ticket -= std::max(weights[position], 0);
        if (ticket < 0)
            return position;
    }
    return std::nullopt;
}
