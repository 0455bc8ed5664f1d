/*
 * Converts positions and scales between nodes, and between the design resolution and the window.
 */
#include "interfaces/game-scene/GameUtils.h"

#include "Config.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace GameUtils {

using engine::Node;
using engine::Vec2;

// With a design width of 1000 and a window of 1200, x = 900 at anchor 1 becomes 1100, still 100
// from the right edge.
Vec2 convertToScenePosition(Vec2 position, Vec2 anchor) {
    return position + engine::Director::instance().windowSize().pointAt(anchor) -
           Config::getInstance()->getDesignResolution().pointAt(anchor);
}

Vec2 positionIn(const Node& other, const Node& node) {
    return other.toNodeSpace(node.toWorldSpace(node.anchorInPoints()));
}

// Mirroring makes a scale negative, so the signs are dropped: (-2, 1.5) gives 1.5.
float smallerScale(const Node& node) {
    return std::min(std::abs(node.scaleX()), std::abs(node.scaleY()));
}

float parentScaleIn(const Node& world, const Node& node) {
    return node.parent() == &world ? 1 : smallerScale(*node.parent());
}

} // namespace GameUtils
