/*
 * Supplies curves as functions from progress to progress. The back and elastic families each rest
 * on one helper, and their other forms come from mirroring it: 1 - f(1 - progress) turns a curve's
 * beginning into its end.
 */
#include "engine/actions/Easing.h"

#include "engine/core/Geometry.h"

namespace engine::easing {
namespace {

/// These make the one-sided and the two-sided back curve overshoot by a tenth.
constexpr float BackPull = 1.70158F;
constexpr float TwoSidedBackPull = 2.59491F;
/// How often an elastic swing halves on the way.
constexpr float ElasticHalvings = 10;

float drawBack(float progress, float pull) {
    // Negative until `progress` passes pull / (1 + pull), about 0.63 for `BackPull`; at 0.5 it
    // gives about -0.088.
    return progress * progress * (progress + pull * (progress - 1));
}

float swingToRest(float progress, float period) {
    if (progress >= 1) {
        // The formula would still be off by up to 2^-10 here, and the curve has to end at exactly
        // 1.
        return 1;
    }
    return 1 - std::exp2(-ElasticHalvings * progress) * std::cos(2 * Pi * progress / period);
}

} // namespace

Curve in(float rate) {
    return [rate](float progress) { return std::pow(progress, rate); };
}

Curve out(float rate) {
    // `rate` must not be 0. With 2, progress 0.25 becomes 0.5.
    return in(1 / rate);
}

Curve backOut() {
    return [](float progress) { return 1 - drawBack(1 - progress, BackPull); };
}

Curve backInOut() {
    return [](float progress) {
        // Each half runs the helper over its full range at half size, so both meet at 0.5.
        return progress < 0.5F ? drawBack(2 * progress, TwoSidedBackPull) / 2
                               : 1 - drawBack(2 * (1 - progress), TwoSidedBackPull) / 2;
    };
}

Curve elasticIn(float period) {
    return [period](float progress) { return 1 - swingToRest(1 - progress, period); };
}

Curve elasticOut(float period) {
    return [period](float progress) { return swingToRest(progress, period); };
}

} // namespace engine::easing
