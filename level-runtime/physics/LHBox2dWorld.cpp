#include "physics/LHBox2dWorld.h"

#include "physics/LHPhysicsProtocol.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

using namespace engine;

LHBox2dWorld::LHBox2dWorld() : b2World(b2Vec2_zero) {}

void LHBox2dWorld::advance(float seconds, int velocityIterations, int positionIterations) {
    // Any change of a body's type or fixtures since the last step has reset its mass.
    for (b2Body* body = GetBodyList(); body; body = body->GetNext()) {
        ensureMass(*body);
    }
    Step(seconds, velocityIterations, positionIterations);
    for (b2Body* body : std::exchange(waitingForRemoval_, {})) {
        removeBody(*body);
    }
}

void LHBox2dWorld::removeBody(b2Body& body) {
    if (IsLocked()) {
        waitingForRemoval_.push_back(&body);
        return;
    }
    removeJointNodesOf(body);
    DestroyBody(&body);
}

void LHBox2dWorld::ensureMass(b2Body& body) {
    if (body.GetType() == b2_dynamicBody && body.GetMass() <= 0) {
        const b2MassData unitMass{1, b2Vec2_zero, 0};
        body.SetMassData(&unitMass);
    }
}

void LHBox2dWorld::clearUserData(b2Body& body) {
    body.GetUserData().pointer = 0;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->GetUserData().pointer = 0;
    }
}

std::vector<RefPtr<Node>> LHBox2dWorld::jointNodesOf(b2Body& body) {
    std::vector<RefPtr<Node>> nodes;
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        if (Node* node = LHPhysicsProtocol::nodeOf(*edge->joint)) {
            nodes.emplace_back(node);
        }
    }
    return nodes;
}

void LHBox2dWorld::removeJointNodesOf(b2Body& body) {
    for (Node* node : jointNodesOf(body)) {
        node->removeFromParent();
    }
}
