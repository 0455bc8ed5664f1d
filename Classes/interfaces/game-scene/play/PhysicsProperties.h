#pragma once

namespace engine {
class Node;
}

/// Applies the user properties for gravity scale, body type, density, friction and restitution to
/// the sprites' bodies below `root`. A property holds for the subtree of the node that carries it,
/// or of that node's parent when it is tagged "INFO".
void applyPhysicsProperties(engine::Node& root);
