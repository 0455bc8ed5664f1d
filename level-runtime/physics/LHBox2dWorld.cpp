/*
 * Steps a level's physics and puts off the removals that Box2D forbids during a step. removeBody
 * and removeJoint queue their work while the world is locked, and advance does it once Step has
 * returned. Joints made by addJoint have an entry in handleTargets_, on which their handles are
 * built and which goes when the joint does.
 */
#include "physics/LHBox2dWorld.h"

#include "physics/LHBodyShape.h"
#include "physics/LHPhysicsProtocol.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_gear_joint.h>

using namespace engine;

LHBox2dWorld::LHBox2dWorld() : b2World(b2Vec2_zero) {
    SetDestructionListener(this);
    SetContactFilter(this);
}

void LHBox2dWorld::advance(float seconds, int velocityIterations, int positionIterations) {
    // Any change of a body's type or fixtures since the last step has reset its mass.
    for (b2Body* body = GetBodyList(); body; body = body->GetNext()) {
        ensureMass(*body);
    }
    Step(seconds, velocityIterations, positionIterations);
    // The queue is emptied before it is walked, so nothing that a removal sets off can alter the
    // list under the loop. It holds handles instead of plain pointers, because removing one joint
    // may also destroy a queued gear.
    for (LHJointHandle& joint : std::exchange(jointsWaitingForRemoval_, {})) {
        joint.destroy();
    }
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
    // Box2D would take the remaining joints along itself, but leave the gears over them behind.
    while (b2JointEdge* edge = body.GetJointList()) {
        removeJoint(*edge->joint);
    }
    DestroyBody(&body);
}

LHJointHandle LHBox2dWorld::addJoint(const b2JointDef& definition) {
    if (IsLocked() || definition.bodyA == definition.bodyB) {
        return {};
    }
    b2Joint* joint = CreateJoint(&definition);
    return LHJointHandle(handleTargets_[joint] = std::make_shared<b2Joint*>(joint));
}

void LHBox2dWorld::removeJoint(b2Joint& joint) {
    if (IsLocked()) {
        // Cleared at once, so the joint no longer leads to its node for the rest of the step.
        joint.GetUserData().pointer = 0;
        jointsWaitingForRemoval_.emplace_back(handleTargets_.at(&joint));
        return;
    }
    // A gear joint keeps pointers to the two joints it couples, so it has to be destroyed before
    // either of them.
    while (b2Joint* gear = findGearOver(joint)) {
        removeJoint(*gear);
    }
    // Box2D calls SayGoodbye only for joints that go along with a body, not for DestroyJoint, so
    // the entry is erased here.
    handleTargets_.erase(&joint);
    DestroyJoint(&joint);
}

bool LHBox2dWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const bool isSensorContact = first->IsSensor() || second->IsSensor();
    if (isSensorContact &&
        (LHBodyShape::isBackOfChain(first) || LHBodyShape::isBackOfChain(second))) {
        return false;
    }
    return b2ContactFilter::ShouldCollide(first, second);
}

b2Joint* LHBox2dWorld::findGearOver(const b2Joint& joint) {
    for (b2Joint* other = GetJointList(); other; other = other->GetNext()) {
        auto* gear = other->GetType() == e_gearJoint ? static_cast<b2GearJoint*>(other) : nullptr;
        if (gear && (gear->GetJoint1() == &joint || gear->GetJoint2() == &joint)) {
            return gear;
        }
    }
    return nullptr;
}

void LHBox2dWorld::ensureMass(b2Body& body) {
    if (body.GetType() == b2_dynamicBody && body.GetMass() <= 0) {
        // An inertia of 0 gives an inverse of 0 in Box2D: the body falls and can be pushed, but
        // contacts do not spin it.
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
    // Gathered before any is removed: a removal may destroy the joint whose edge the walk stands
    // on. The strong references keep the nodes alive until the caller is done.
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
