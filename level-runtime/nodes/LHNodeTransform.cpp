/*
 * Converts angles, scales and points between a node and its level in two ways. The inherited
 * rotations and scales are gathered ancestor by ancestor, stopping below the scene, and the
 * rotation sums take no account of scale. The mapped angles and the points go through the node's
 * full transform instead, which includes the node's own rotation.
 */
#include "nodes/LHNodeTransform.h"

#include "base/LHUtils.h"
#include "scene/LHScene.h"

using namespace engine;

namespace LHNodeTransform {
namespace {

// Null ends the walks below, both under the scene and at a node without a parent.
const Node* nextAncestor(const Node* node) {
    return dynamic_cast<const LHScene*>(node->parent()) ? nullptr : node->parent();
}

float inheritedRotation(const Node* node) {
    const Node* ancestor = nextAncestor(node);
    return ancestor ? ancestor->rotation() + inheritedRotation(ancestor) : 0;
}

float mapAngle(const Transform& transform, float degrees) {
    const float radians = toRadians(degrees);
    // Degrees run clockwise while y points up, hence the minus here and again on the way back. 90
    // becomes the direction (0, -1); if the transform leaves it unchanged, `atan2` gives -90 and
    // the result is 90 again.
    const Vec2 direction = transform.applyToVector({std::cos(radians), -std::sin(radians)});
    const float mapped = -toDegrees(std::atan2(direction.y, direction.x));
    return static_cast<float>(LHUtils::LHNormalAbsoluteAngleDegrees(mapped));
}

} // namespace

float globalAngleFromLocalAngle(const Node* node, float degrees) {
    return degrees + inheritedRotation(node);
}

float localAngleFromGlobalAngle(const Node* node, float degrees) {
    return degrees - inheritedRotation(node);
}

Vec2 convertToWorldScale(const Node* node, Vec2 scale) {
    for (const Node* ancestor = nextAncestor(node); ancestor; ancestor = nextAncestor(ancestor)) {
        scale = {scale.x * ancestor->scaleX(), scale.y * ancestor->scaleY()};
    }
    return scale;
}

Vec2 convertToNodeScale(const Node* node, Vec2 scale) {
    // Converting a scale of 1 yields the product of the ancestors' scales. It becomes the divisor,
    // so no ancestor may have a scale of zero.
    const Vec2 inherited = convertToWorldScale(node, {1, 1});
    return {scale.x / inherited.x, scale.y / inherited.y};
}

float convertToWorldAngle(const Node* node, float degrees) {
    return mapAngle(node->transformToWorld(), degrees);
}

float convertToNodeAngle(const Node* node, float degrees) {
    return mapAngle(node->transformToWorld().inverse(), degrees);
}

Vec2 convertToNodeSpaceAR(const Node* node, Vec2 worldPoint) {
    return node->toNodeSpace(worldPoint) - node->anchorInPoints();
}

Vec2 anchorInWorld(const Node* node) {
    return node->toWorldSpace(node->anchorInPoints());
}

Vec2 anchorInSpaceOf(const Node* node, const Node* other) {
    // A child's position already is its anchor in the parent's space, which spares the detour
    // through the world.
    return node->parent() == other ? node->position() : other->toNodeSpace(anchorInWorld(node));
}

Vec2 unitForGlobalPosition(const Node* node, Vec2 worldPoint) {
    const Size size = node->contentSize();
    // With a size of 200 by 100, the point (50, 25) in the node's space becomes (150, 75) and the
    // result (0.75, 0.75).
    const Vec2 point = size.center() + node->toNodeSpace(worldPoint);
    return {point.x / size.width, point.y / size.height};
}

} // namespace LHNodeTransform
