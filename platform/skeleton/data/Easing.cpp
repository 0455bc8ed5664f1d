/*
 * Holds the curves that shape the change between two keys and finds them by name. All of them
 * start at 0 and end at 1, but some pass 1 on the way, so the values made with them can go beyond
 * the goal.
 */
#include "skeleton/data/Easing.h"

#include "engine/core/Geometry.h"

#include <cmath>
#include <utility>

namespace engine::skeleton {
namespace {

float easeLinear(float time) {
    return time;
}

float easeIn(float time) {
    return time * time;
}

float easeOut(float time) {
    return 1 - easeIn(1 - time);
}

// Keeps the previous key's value until the next key's time, then jumps.
float easeStep(float time) {
    return time < 1 ? 0 : 1;
}

float easeBack(float time) {
    // Halfway, `left` is 0.5 and the result is 1 - 0.25 * (1.4 - 1.8) = 1.1, a tenth past the
    // goal.
    constexpr float Overshoot = 1.8f;
    const float left = 1 - time;
    return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
}

/// A fall and two ever lower hops.
float easeBounce(float time) {
    // One quarter wave for the fall and two for each hop, so the goal is touched where time
    // squared is 0.2, 0.6 and 1.
    constexpr float QuarterWaves = 5;
    const float height = (1 - time) * (1 - time);
    return 1 - height * std::abs(std::cos(time * time * QuarterWaves * Pi / 2));
}

/// A damped swing about the goal.
float easeElastic(float time) {
    constexpr float Swings = 2.75f;
    return 1 - std::pow(1 - time, 3.f) * std::cos(time * Swings * 2 * Pi);
}

constexpr std::pair<std::string_view, Easing> Easings[] = {
    {"smooth", easeSmooth}, {"linear", easeLinear}, {"in", easeIn},           {"out", easeOut},
    {"back", easeBack},     {"bounce", easeBounce}, {"elastic", easeElastic}, {"step", easeStep},
};

} // namespace

float easeSmooth(float time) {
    return (1 - std::cos(time * Pi)) / 2;
}

std::optional<Easing> findEasing(std::string_view name) {
    for (const auto& [easingName, easing] : Easings) {
        if (easingName == name) {
            return easing;
        }
    }
    return std::nullopt;
}

} // namespace engine::skeleton
