/*
 * Finds the two nodes of a joint by their uuids and converts between their bodies and the joint
 * node's space. The entry must be loaded before `findConnectedNodes`, and `setJoint` comes last,
 * since it needs the bodies. Anchors are worked out from the bodies on each call, so they follow
 * the simulation.
 */
#include "joints/LHJointsProtocol.h"

#include "physics/LHBox2dWorld.h"
#include "physics/LHPhysicsProtocol.h"
#include "physics/LHUnits.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

#include <box2d/b2_joint.h>

using namespace engine;

b2Body* LHJointsProtocol::End::body() const {
    const auto* physics = dynamic_cast<LHPhysicsProtocol*>(node.get());
    return physics ? physics->getBody() : nullptr;
}

Vec2 LHJointsProtocol::End::localAnchor() const {
    const Node* found = node.get();
    if (!found) {
        return {};
    }
    // A position of (10, 4) on a node scaled by (2, 3) gives (20, -12).
    return {relativePosition.x * found->scaleX(), -relativePosition.y * found->scaleY()};
}

void LHJointsProtocol::loadJointInfoFromDictionary(const LHDictionary& entry) {
    endA_.uuid = entry.stringForKey("spriteAUUID");
    endA_.relativePosition = entry.pointForKey("relativePosA");
    endB_.uuid = entry.stringForKey("spriteBUUID");
    endB_.relativePosition = entry.pointForKey("relativePosB");
    collideConnected_ = entry.boolForKey("collideConnected");
}

bool LHJointsProtocol::findConnectedNodes() {
    if (endA_.uuid.empty() || endB_.uuid.empty()) {
        return false;
    }
    endA_.node.set(findNode(endA_.uuid));
    endB_.node.set(findNode(endB_.uuid));
    return endA_.node.get() && endB_.node.get();
}

Node* LHJointsProtocol::findNode(const std::string& uuid) const {
    const LHNodeProtocol* parent = LHNodeProtocol::LHGetNodeProtocol(node_.parent());
    // The nearest match wins, so the scene is searched only when the parent has no such child.
    if (Node* sibling = parent ? parent->getChildNodeWithUUID(uuid) : nullptr) {
        return sibling;
    }
    const LHScene* scene = LHScene::of(&node_);
    return scene ? scene->getChildNodeWithUUID(uuid) : nullptr;
}

void LHJointsProtocol::setJoint(b2JointDef& definition) {
    definition.collideConnected = collideConnected_;
    // This is the address of the engine part, so whoever reads it back must cast it to `Node*`
    // before going on to a derived class.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&node_);
    joint_ = LHBox2dWorld::of(*definition.bodyA).addJoint(definition);
}

Vec2 LHJointsProtocol::fromGameWorld(Vec2 point) const {
    // The two nodes may have different parents, so the point goes by way of world space.
    return node_.toNodeSpace(LHGameWorldNode::of(&node_)->toWorldSpace(point));
}

Vec2 LHJointsProtocol::anchorOf(const End& end) const {
    // By the body, since the node is a frame behind until its own turn to be drawn.
    const b2Body* body = end.body();
    if (!body) {
        return {};
    }
    return fromGameWorld(
        LHUnits::toPoints(body->GetWorldPoint(LHUnits::toMeters(end.localAnchor()))));
}
