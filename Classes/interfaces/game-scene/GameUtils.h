#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace GameUtils {

/// Maps a point of the design resolution onto the window, at the same distance from the edges that
/// `anchor` names: (0, 1) follows the top left corner, (0.5, 0.5) the middle.
engine::Vec2 convertToScenePosition(engine::Vec2 position, engine::Vec2 anchor);

/// Where the anchor of `node` lies in the space of `other`.
engine::Vec2 positionIn(const engine::Node& other, const engine::Node& node);

/// The scale that an effect takes from a node which may be stretched or mirrored.
float smallerScale(const engine::Node& node);

/// The same for the node's parent. `world` itself counts as 1: its scale is the camera's zoom,
/// which an effect has already as its child.
float parentScaleIn(const engine::Node& world, const engine::Node& node);

} // namespace GameUtils
