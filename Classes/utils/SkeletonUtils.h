#pragma once

#include "skeleton/SkeletonAnimation.h"

#include <string>

namespace SkeletonUtils {

/// The scale at which a skeleton has the size that it was drawn for.
constexpr float NaturalScale = 0.25F;
/// For a hand that points into a level.
constexpr float LargeHandScale = 0.38F;

/// The skeleton "<path>.json" with "<path>.atlas", held by the pool.
engine::SkeletonAnimation* create(const std::string& path, float scale = NaturalScale);

/// The same, already playing.
engine::SkeletonAnimation* createLooping(const std::string& path, std::string_view animation,
                                         float scale = NaturalScale);

/// The hand that taps again and again, with its fingertip at its position.
engine::SkeletonAnimation* createHand(float scale = NaturalScale);

/// Has a mirrored hand tap the middle of the button.
void pointAt(engine::Node& button);

} // namespace SkeletonUtils
