/*
 * Keeps the entry until both nodes can be found, then makes the joint from it once. `visit` calls
 * `lateLoading` in each frame, so nodes that turn up late are still joined.
 */
#include "joints/LHJointNode.h"

using namespace engine;

LHJointNode::~LHJointNode() {
    if (!isB2WorldDirty()) {
        removeJoint();
    }
}

bool LHJointNode::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    loadJointInfoFromDictionary(entry);
    entry_ = entry;
    return true;
}

bool LHJointNode::lateLoading() {
    if (isConnected_ || !findConnectedNodes()) {
        return true;
    }
    // Set before the bodies are looked at, so a node without one is not tried again.
    isConnected_ = true;
    // A node that is given its own position brings its body there.
    for (Node* node : {endA().node.get(), endB().node.get()}) {
        node->setPosition(node->position());
    }
    if (endA().body() && endB().body()) {
        createJoint(entry_, endA(), endB());
    }
    return true;
}

void LHJointNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    lateLoading();
    Node::visit(renderer, parentToWorld);
}
