/*
 * Keeps a node's placement and derives its transforms on demand. A change to position, rotation,
 * scale, anchor or size drops the cached `toParent_`, which `transformToParent` rebuilds at the
 * next query. World transforms are not cached but multiplied up the parent chain at each call.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(Vec2 position) {
    position_ = position;
    normalizedPosition_.reset();
    toParent_.reset();
}

void Node::setNormalizedPosition(Vec2 fraction) {
    normalizedPosition_ = fraction;
    followNormalizedPosition();
}

// Without a parent the fraction is just kept, and `position_` stays as it was.
void Node::followNormalizedPosition() {
    if (normalizedPosition_ && parent_) {
        position_ = parent_->contentSize_.pointAt(*normalizedPosition_);
        toParent_.reset();
    }
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParent_.reset();
}

void Node::setScaleXY(Vec2 scale) {
    scale_ = scale;
    toParent_.reset();
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    toParent_.reset();
}

void Node::setPositionedByCorner(bool byCorner) {
    positionedByCorner_ = byCorner;
    toParent_.reset();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    toParent_.reset();
    // A child placed by fraction depends on this size and must move with it.
    for (Node* child : children_) {
        child->followNormalizedPosition();
    }
}

Rect Node::boundingBox() const {
    const Rect content{{}, contentSize()};
    return transformToParent().boundsOf(content);
}

const Transform& Node::transformToParent() const {
    if (!toParent_) {
        const Vec2 pivot = anchorInPoints();
        const Vec2 pivotInParent = positionedByCorner_ ? position_ + pivot : position_;
        toParent_ = Transform::compose(pivotInParent, rotation_, scale_);
        // Shifts the origin so that the pivot lands on `pivotInParent`: position (100, 100), pivot
        // (50, 20), scale 2 and no rotation give (0, 60).
        toParent_->origin -= toParent_->applyToVector(pivot);
    }
    return *toParent_;
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toNodeSpace(Vec2 worldPoint) const {
    return transformToWorld().inverse().apply(worldPoint);
}

} // namespace engine
