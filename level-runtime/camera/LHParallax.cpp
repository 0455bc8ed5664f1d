/*
 * Measures how far a watched position has moved since it was first seen and passes that whole way
 * to each layer, which adds its own share to the place where it was loaded. Since layers are set
 * from their start and not from their last position, rounding errors do not pile up. Each visit
 * runs the animation first, then the measurement.
 */
#include "camera/LHParallax.h"

#include "camera/LHCamera.h"
#include "nodes/LHNodeTransform.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

using namespace engine;

LHParallaxLayer* LHParallaxLayer::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHParallaxLayer>(entry, parent);
}

bool LHParallaxLayer::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    ratio_ = {entry.floatForKey("xRatio"), entry.floatForKey("yRatio")};
    loadChildrenFromDictionary(entry);
    initialPosition_ = position();
    return true;
}

void LHParallaxLayer::followMovement(Vec2 movement) {
    // With a ratio of 0.5, a movement of (100, 0) puts the layer 50 points right of its start.
    setPosition(initialPosition_ + Vec2{movement.x * ratio_.x, movement.y * ratio_.y});
}

LHParallax* LHParallax::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHParallax>(entry, parent);
}

bool LHParallax::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    loadChildrenFromDictionary(entry);
    followed_.setUUID(entry.stringForKey("followedNodeUUID"));
    createAnimationsFromDictionary(entry);
    return true;
}

void LHParallax::prepareVisit() {
    visitActiveAnimation();
    transformLayerPositions();
}

void LHParallax::transformLayerPositions() {
    const auto* camera = dynamic_cast<LHCamera*>(followedNode());
    // Waits for the camera's first visit, since the position measured first stays the reference
    // for later movement.
    if (camera && !camera->wasVisited()) {
        return;
    }
    const Vec2 watched = watchedPosition();
    if (initialPosition_ == Vec2()) {
        initialPosition_ = watched;
    }
    if (std::exchange(lastPosition_, watched) == watched) {
        return;
    }
    for (Node* child : children()) {
        if (auto* layer = dynamic_cast<LHParallaxLayer*>(child)) {
            layer->followMovement(watched - initialPosition_);
        }
    }
}

Vec2 LHParallax::watchedPosition() const {
    Node* followed = followedNode();
    Node* world = LHGameWorldNode::of(this);
    if (!followed || !world) {
        return position();
    }
    // The world is brought to scale 1 for the measurement and put back before returning, so that a
    // zoom does not stretch the measured movement.
    const float zoom = world->scaleX();
    world->setScale(1);
    auto* camera = dynamic_cast<LHCamera*>(followed);
    if (camera) {
        camera->setZoomValue(1);
    }
    const Vec2 point = camera ? LHScene::of(this)->getDesignResolutionSize().center()
                              : LHNodeTransform::anchorInWorld(followed);
    const Vec2 watched = LHNodeTransform::convertToNodeSpaceAR(world, point);

    world->setScale(zoom);
    if (camera) {
        camera->setZoomValue(zoom);
    }
    return watched;
}
