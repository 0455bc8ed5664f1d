#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

class GameScene;

namespace engine {
class FiniteAction;
class Node;
class SkeletonAnimation;
} // namespace engine

/// What the rules show for a moment. All of it follows the game speed.
namespace effects {

/// In front of the level's pieces.
constexpr int FrontZ = 5;

/// A burst of particles at a point of the game world node.
void burst(GameScene& scene, const std::string& file, engine::Vec2 position, float scale);

/// Plays the animation once; then the skeleton removes itself and calls `onEnd`. The caller places
/// the skeleton and gives it a parent.
void playOnce(GameScene& scene, engine::SkeletonAnimation* skeleton, std::string_view animation,
              std::function<void()> onEnd = {});

/// Runs the steps on the node, one after another.
void run(GameScene& scene, engine::Node& node, const std::vector<engine::FiniteAction*>& steps);

} // namespace effects
