/*
 * Ties a sprite to a bone: the sprite is looked up by name until it is found, its place relative
 * to the bone is recorded at that moment, and each later carry restores that place.
 */
#include "bones/LHBoneConnection.h"

#include "bones/LHBone.h"
#include "nodes/LHNodeTransform.h"

using namespace engine;

namespace {

float worldAngleOf(const Node& node) {
    return LHNodeTransform::convertToWorldAngle(node.parent(), node.rotation());
}

} // namespace

LHBoneConnection::LHBoneConnection(const LHDictionary& description, LHBone& bone)
    : bone_(bone), wantedName_(description.stringForKey("nodeName")), node_(bone) {}

Node* LHBoneConnection::getConnectedNode() {
    const LHBoneNodes* container = wantedName_.empty() ? nullptr : bone_.getRootBoneNodes();
    if (container) {
        node_.set(container->getChildNodeWithName(wantedName_));
        if (node_.get()) {
            // An empty name ends the search, so the deltas are not taken again by later calls.
            wantedName_.clear();
            updateDeltas();
        }
    }
    return node_.get();
}

void LHBoneConnection::updateDeltas() {
    if (const Node* node = node_.get()) {
        // A node at 50 degrees in the world on a bone at 20 gives 30.
        angleDelta_ = worldAngleOf(*node) - worldAngleOf(bone_);
        positionDelta_ = bone_.toNodeSpace(LHNodeTransform::anchorInWorld(node));
    }
}

void LHBoneConnection::carryNode() {
    Node* node = getConnectedNode();
    if (!node) {
        return;
    }
    const Node* holder = node->parent();
    // The sprite's parent is not the bone, so the place goes from the bone's space through the
    // world into the parent's.
    const Vec2 position = holder->toNodeSpace(bone_.toWorldSpace(positionDelta_));
    // A rig that is scaled to nothing has no places.
    if (position.isFinite()) {
        node->setRotation(LHNodeTransform::convertToNodeAngle(holder, worldAngleOf(bone_)) +
                          angleDelta_);
        node->setPosition(position);
    }
}
