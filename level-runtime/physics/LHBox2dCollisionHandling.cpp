#include "physics/LHBox2dCollisionHandling.h"

#include "physics/LHBodyShape.h"
#include "physics/LHBox2dWorld.h"
#include "physics/LHPhysicsProtocol.h"
#include "physics/LHUnits.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

#include <box2d/b2_contact.h>

#include <optional>

using namespace engine;

namespace {

Node* nodeOf(b2Fixture* fixture) {
    return LHPhysicsProtocol::nodeOf(*fixture->GetBody());
}

Vec2 getPointFromContact(const b2Contact& contact) {
    if (contact.GetManifold()->pointCount == 0) {
        return LHUnits::toPoints(0.5F * (contact.GetFixtureA()->GetBody()->GetPosition() +
                                         contact.GetFixtureB()->GetBody()->GetPosition()));
    }
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return LHUnits::toPoints(manifold.points[0]);
}

/// Nothing unless both bodies have a node with a parent.
std::optional<LHContactInfo> getContactInfoForb2Contact(b2Contact& contact, float impulse = 0) {
    Node* nodeA = nodeOf(contact.GetFixtureA());
    Node* nodeB = nodeOf(contact.GetFixtureB());
    if (!nodeA || !nodeB || !nodeA->parent() || !nodeB->parent()) {
        return std::nullopt;
    }
    const LHBodyShape* shapeA = LHBodyShape::shapeForb2Fixture(contact.GetFixtureA());
    const LHBodyShape* shapeB = LHBodyShape::shapeForb2Fixture(contact.GetFixtureB());
    return LHContactInfo{.nodeA = nodeA,
                         .nodeB = nodeB,
                         .nodeAShapeName = shapeA ? shapeA->getShapeName() : "userShapeA",
                         .nodeBShapeName = shapeB ? shapeB->getShapeName() : "userShapeB",
                         .nodeAShapeID = shapeA ? shapeA->getShapeID() : 0,
                         .nodeBShapeID = shapeB ? shapeB->getShapeID() : 0,
                         .contactPoint = getPointFromContact(contact),
                         .impulse = impulse,
                         .contact = &contact};
}

} // namespace

LHBox2dCollisionHandling::LHBox2dCollisionHandling(LHScene& scene, LHGameWorldNode& world)
    : scene_(scene), world_(&world) {
    world.getBox2dWorld()->SetContactListener(this);
}

LHBox2dCollisionHandling::~LHBox2dCollisionHandling() {
    if (world_) {
        world_->getBox2dWorld()->SetContactListener(nullptr);
    }
}

void LHBox2dCollisionHandling::BeginContact(b2Contact* contact) {
    if (auto info = getContactInfoForb2Contact(*contact); info && world_) {
        world_->scheduleDidBeginContact(std::move(*info));
    }
}

void LHBox2dCollisionHandling::EndContact(b2Contact* contact) {
    if (auto info = getContactInfoForb2Contact(*contact); info && world_) {
        world_->scheduleDidEndContact(std::move(*info));
    }
}

void LHBox2dCollisionHandling::PreSolve(b2Contact* contact, const b2Manifold*) {
    Node* nodeA = nodeOf(contact->GetFixtureA());
    Node* nodeB = nodeOf(contact->GetFixtureB());
    if (nodeA && nodeB && scene_.shouldDisableContactBetweenNodes(nodeA, nodeB)) {
        contact->SetEnabled(false);
    }
}

void LHBox2dCollisionHandling::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const float first = impulse->count > 0 ? impulse->normalImpulses[0] : 0;
    if (auto info = getContactInfoForb2Contact(*contact, first); info && world_) {
        world_->scheduleDidBeginContact(std::move(*info));
    }
}
