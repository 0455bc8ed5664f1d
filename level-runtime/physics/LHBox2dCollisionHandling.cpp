/*
 * Carries Box2D's contact callbacks over to the level. The static getters climb from contact to
 * fixture, body and node, each resting on the one before, so a null anywhere comes out as null at
 * the end. getContactInfoForb2Contact gathers their results into a record, and the begin, end and
 * post-solve callbacks queue it on the game world node, because Box2D does not let the world be
 * changed while it steps. PreSolve alone asks the scene at once, since its answer is needed before
 * the contact is solved.
 */
#include "physics/LHBox2dCollisionHandling.h"

#include "physics/LHBodyShape.h"
#include "physics/LHBox2dWorld.h"
#include "physics/LHPhysicsProtocol.h"
#include "physics/LHUnits.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

#include <box2d/b2_contact.h>

using namespace engine;

b2Fixture* LHBox2dCollisionHandling::getFixtureAFromContact(b2Contact* contact) {
    return contact ? contact->GetFixtureA() : nullptr;
}

b2Fixture* LHBox2dCollisionHandling::getFixtureBFromContact(b2Contact* contact) {
    return contact ? contact->GetFixtureB() : nullptr;
}

b2Body* LHBox2dCollisionHandling::getBodyAFromContact(b2Contact* contact) {
    b2Fixture* fixture = getFixtureAFromContact(contact);
    return fixture ? fixture->GetBody() : nullptr;
}

b2Body* LHBox2dCollisionHandling::getBodyBFromContact(b2Contact* contact) {
    b2Fixture* fixture = getFixtureBFromContact(contact);
    return fixture ? fixture->GetBody() : nullptr;
}

Node* LHBox2dCollisionHandling::getNodeAFromContact(b2Contact* contact) {
    b2Body* body = getBodyAFromContact(contact);
    return body ? LHPhysicsProtocol::nodeOf(*body) : nullptr;
}

Node* LHBox2dCollisionHandling::getNodeBFromContact(b2Contact* contact) {
    b2Body* body = getBodyBFromContact(contact);
    return body ? LHPhysicsProtocol::nodeOf(*body) : nullptr;
}

Vec2 LHBox2dCollisionHandling::getPointFromContact(b2Contact* contact) {
    b2Body* bodyA = getBodyAFromContact(contact);
    b2Body* bodyB = getBodyBFromContact(contact);
    if (!bodyA || !bodyB) {
        return {};
    }
    // A sensor's contact, for one, has no manifold points. Bodies at (2, 0) and (4, 2) metres then
    // give (3, 1), converted to points.
    if (contact->GetManifold()->pointCount == 0) {
        return LHUnits::toPoints(0.5F * (bodyA->GetPosition() + bodyB->GetPosition()));
    }
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Touching faces may have two points; the first stands for the contact.
    return LHUnits::toPoints(manifold.points[0]);
}

LHContactInfo LHBox2dCollisionHandling::getContactInfoForb2Contact(b2Contact* contact) {
    LHContactInfo info;
    Node* nodeA = getNodeAFromContact(contact);
    Node* nodeB = getNodeBFromContact(contact);
    // The callbacks recognise an empty record by its null nodeA, so both nodes are checked before
    // either is stored.
    if (!nodeA || !nodeB || !nodeA->parent() || !nodeB->parent()) {
        return info;
    }
    const LHBodyShape* shapeA = LHBodyShape::shapeForb2Fixture(contact->GetFixtureA());
    const LHBodyShape* shapeB = LHBodyShape::shapeForb2Fixture(contact->GetFixtureB());
    info.nodeA = nodeA;
    info.nodeB = nodeB;
    // A fixture without a living LHBodyShape still gets a report, under a fixed name and with the
    // identifier 0.
    info.nodeAShapeName = shapeA ? shapeA->getShapeName() : "userShapeA";
    info.nodeBShapeName = shapeB ? shapeB->getShapeName() : "userShapeB";
    info.nodeAShapeID = shapeA ? shapeA->getShapeID() : 0;
    info.nodeBShapeID = shapeB ? shapeB->getShapeID() : 0;
    info.contactPoint = getPointFromContact(contact);
    info.contact = contact;
    return info;
}

LHBox2dCollisionHandling::LHBox2dCollisionHandling(LHScene& scene, LHGameWorldNode& world)
    : scene_(scene), world_(&world) {
    world.getBox2dWorld()->SetContactListener(this);
}

LHBox2dCollisionHandling::~LHBox2dCollisionHandling() {
    // The pointer is weak: if the game world node went first, its Box2D world went with it.
    // Otherwise that world must not keep the address of a destroyed listener.
    if (world_) {
        world_->getBox2dWorld()->SetContactListener(nullptr);
    }
}

void LHBox2dCollisionHandling::BeginContact(b2Contact* contact) {
    if (LHContactInfo info = getContactInfoForb2Contact(contact); info.nodeA && world_) {
        world_->scheduleDidBeginContact(std::move(info));
    }
}

void LHBox2dCollisionHandling::EndContact(b2Contact* contact) {
    if (LHContactInfo info = getContactInfoForb2Contact(contact); info.nodeA && world_) {
        world_->scheduleDidEndContact(std::move(info));
    }
}

void LHBox2dCollisionHandling::PreSolve(b2Contact* contact, const b2Manifold*) {
    Node* nodeA = getNodeAFromContact(contact);
    Node* nodeB = getNodeBFromContact(contact);
    if (nodeA && nodeB && scene_.shouldDisableContactBetweenNodes(nodeA, nodeB)) {
        // Box2D enables the contact again at its next update, so this holds for one step and the
        // scene is asked anew each time. Sensors do not get here, as Box2D does not pre-solve
        // them.
        contact->SetEnabled(false);
    }
}

void LHBox2dCollisionHandling::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (LHContactInfo info = getContactInfoForb2Contact(contact); info.nodeA && world_) {
        // Only the first point's impulse is reported, not the sum over the points.
        info.impulse = impulse->count > 0 ? impulse->normalImpulses[0] : 0;
        world_->scheduleDidBeginContact(std::move(info));
    }
}
