#pragma once

#include "engine/input/Subscription.h"
#include "engine/scene/Node.h"

#include <functional>

namespace qo {

using NodeFunction = std::function<void(engine::Node*)>;

/// Calls `function` on the node, then on each child's subtree in turn. It may add and remove nodes.
void doRecursively(engine::Node* node, const NodeFunction& function);

/// The same walk with a member of the node: `doRecursively(root, &Node::setColor, Grey)`.
template <class... Params, class... Args>
void doRecursively(engine::Node* node, void (engine::Node::*member)(Params...),
                   const Args&... args) {
    doRecursively(node, [&](engine::Node* each) { (each->*member)(args...); });
}

inline void runActionRecursively(engine::Node* node, const NodeFunction& function) {
    doRecursively(node, function);
}

void pauseAll(engine::Node* node);
void resumeAll(engine::Node* node);

/// Whether the node is running, and it and all its ancestors are visible. False for null.
bool isActuallyVisible(const engine::Node* node);

/// The listener is removed from the dispatcher when the result is reset or destroyed.
inline engine::Subscription make_unique_listener(engine::EventListener* listener) {
    return engine::Subscription(listener);
}

/// Calls `action` with the node again and again, until the node's actions are stopped: first after
/// `delay()` seconds, or without it at the next frame, then each time after a fresh `interval()`.
void runAction(engine::Node* node, const NodeFunction& action,
               const std::function<float()>& interval, const std::function<float()>& delay = {});

/// Has a button pulse and tilt every few seconds, about the scale 1 and the rotation 0.
void addAnimationToButton(engine::Node* node);

} // namespace qo
