/*
 * Resolves a link lazily: a wanted UUID is searched for on each `get` until it turns up, and from
 * then on the weak pointer alone answers.
 */
#include "nodes/LHNodeLink.h"

#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

using namespace engine;

Node* LHNodeLink::get() const {
    const LHScene* scene = LHScene::of(&owner_);
    if (!scene) {
        return nullptr;
    }
    if (!wantedUUID_.empty() && scene->getGameWorldNode()) {
        node_ = scene->getGameWorldNode()->getChildNodeWithUUID(wantedUUID_);
        if (node_) {
            wantedUUID_.clear();
        }
    }
    return LHScene::of(node_) == scene ? node_.get() : nullptr;
}

void LHNodeLink::set(Node* node) {
    node_ = node;
    // A UUID still pending would replace the new node on the next `get`.
    wantedUUID_.clear();
}
