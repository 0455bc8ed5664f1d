#pragma once

#include "skeleton/SkeletonAnimation.h"

/// The game's skeletal animations, each new and held by the pool. A path has no extension: it names
/// both the skeleton and its atlas.
namespace skeletons {

/// The scale at which a skeleton has the size that it was drawn for.
constexpr float NaturalScale = 0.25F;
/// For a hand that points into a level.
constexpr float LargeHandScale = 0.38F;

engine::SkeletonAnimation* create(std::string_view path, float scale = NaturalScale);

/// Plays the animation for ever, at the middle of whatever it is added to.
engine::SkeletonAnimation* looping(std::string_view path, std::string_view animation,
                                   float scale = NaturalScale);

/// A hand that keeps tapping the middle of its parent, or the position that it is given.
engine::SkeletonAnimation* tappingHand(float scale = NaturalScale);

/// A large one that comes from the right, for a button near the bottom of the window.
engine::SkeletonAnimation* sidewaysHand();

} // namespace skeletons
