#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Whether the point lies on the node's content, and neither the node nor an ancestor is hidden.
inline bool isHit(const Node& node, Vec2 worldPoint) {
    for (const Node* shown = &node; shown; shown = shown->parent()) {
        if (!shown->isVisible()) {
            return false;
        }
    }
    return Rect{{}, node.contentSize()}.contains(node.toNodeSpace(worldPoint));
}

} // namespace engine
