/*
 * Measures the node's subtree in its own coordinates and takes the resulting width.
 */
#include "common/AutoSizeNode.h"

#include "engine/render/Bounds.h"
#include "scenes/QONodeUtils.h"

void AutoSizeNode::onEnter() {
    Node::onEnter();
    resize();
}

void AutoSizeNode::resize() {
    // Undoing this node's own world transform keeps its position and scale out of the measured
    // width.
    const engine::Transform fromWorld = transformToWorld().inverse();
    engine::Bounds bounds;
    qo::doRecursively(this, [&](Node* node) {
        const engine::Transform toThis = fromWorld * node->transformToWorld();
        bounds.include(engine::Bounds::of(toThis.boundsOf({{}, node->contentSize()})));
    });
    setContentSize({bounds.right - bounds.left, 0});
}
