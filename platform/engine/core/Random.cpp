/*
 * Draws every number from one generator, seeded from the random device on first use.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

} // namespace

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

int Random::integer(int low, int high) {
    // The distribution requires ordered bounds, so an equal or reversed pair gives `low` without
    // using up a draw.
    return high > low ? std::uniform_int_distribution(low, high)(generator()) : low;
}

float Random::real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

} // namespace engine
