/*
 * Builds the bones and the sprite container of a rig from level entries, and hands each movement
 * of a bone on to the sprites connected to it. A bone changes its own transform first, then has
 * its connections carry their nodes, then repeats this for its child bones. The container is found
 * from the root bone, so every bone of a rig reaches the same one.
 */
#include "bones/LHBone.h"

using namespace engine;

LHBoneNodes* LHBoneNodes::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHBoneNodes>(entry, parent);
}

bool LHBoneNodes::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    loadChildrenFromDictionary(entry);
    return true;
}

LHBone* LHBone::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHBone>(entry, parent);
}

bool LHBone::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    loadChildrenFromDictionary(entry);
    createAnimationsFromDictionary(entry);
    rigid_ = entry.boolForKey("rigid");
    for (const LHDictionary& connection : entry.arrayForKey("connections").dictionaries()) {
        // The connection keeps a reference to this bone and only notes the sprite's name; the
        // sprite itself is looked up later.
        connections_.emplace_back(connection, *this);
    }
    return true;
}

bool LHBone::isRoot() const {
    return !dynamic_cast<LHBone*>(parent());
}

LHBone* LHBone::getRootBone() {
    // `isRoot` has just shown that the parent is a bone, which the static cast relies on.
    return isRoot() ? this : static_cast<LHBone*>(parent())->getRootBone();
}

LHBoneNodes* LHBone::getRootBoneNodes() {
    const std::vector<LHBoneNodes*> containers = getRootBone()->getChildrenOfType<LHBoneNodes>();
    return containers.empty() ? nullptr : containers.front();
}

void LHBone::setPosition(Vec2 position) {
    Node::setPosition(position);
    transformConnectedSprites();
}

void LHBone::setRotation(float degrees) {
    Node::setRotation(degrees);
    transformConnectedSprites();
}

void LHBone::transformConnectedSprites() {
    for (LHBoneConnection& connection : connections_) {
        connection.carryNode();
    }
    // Child bones have moved in the world with this one although their own position and rotation
    // are unchanged.
    for (Node* child : children()) {
        if (auto* bone = dynamic_cast<LHBone*>(child)) {
            bone->transformConnectedSprites();
        }
    }
}
