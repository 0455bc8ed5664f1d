#pragma once

#include "engine/scene/Node.h"

/// Conversions between a node and its level. Angles are in degrees, clockwise. The ancestors that
/// count are those below the level scene.
namespace LHNodeTransform {

/// Adds, or takes off, the rotation of every ancestor.
float globalAngleFromLocalAngle(const engine::Node* node, float degrees);
float localAngleFromGlobalAngle(const engine::Node* node, float degrees);

/// Multiplies, or divides, by the scale of every ancestor.
engine::Vec2 convertToWorldScale(const engine::Node* node, engine::Vec2 scale);
engine::Vec2 convertToNodeScale(const engine::Node* node, engine::Vec2 scale);

/// Carries a direction out of, or into, the node's own space; the result lies from 0 to 360.
float convertToWorldAngle(const engine::Node* node, float degrees);
float convertToNodeAngle(const engine::Node* node, float degrees);

/// The world point in the node's space, measured from the node's anchor.
engine::Vec2 convertToNodeSpaceAR(const engine::Node* node, engine::Vec2 worldPoint);
/// Where the node's anchor lies in the world, and in another node's space.
engine::Vec2 anchorInWorld(const engine::Node* node);
engine::Vec2 anchorInSpaceOf(const engine::Node* node, const engine::Node* other);

/// The point in the node's space as fractions of its content size, plus one half on each axis. The
/// node must have a size.
engine::Vec2 unitForGlobalPosition(const engine::Node* node, engine::Vec2 worldPoint);

} // namespace LHNodeTransform
