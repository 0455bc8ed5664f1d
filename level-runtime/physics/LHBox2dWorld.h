#pragma once

#include "engine/scene/Node.h"
#include "physics/LHJointHandle.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <unordered_map>
#include <vector>

/// A level's Box2D world, which starts without gravity. The game world node owns it; when it goes,
/// every body and joint goes with it.
class LHBox2dWorld : public b2World, private b2DestructionListener, private b2ContactFilter {
public:
    LHBox2dWorld();

    static LHBox2dWorld& of(b2Body& body) { return static_cast<LHBox2dWorld&>(*body.GetWorld()); }

    /// `Step`, with `ensureMass` for every body before it and the waiting removals after it.
    void advance(float seconds, int velocityIterations, int positionIterations);

    /// Removes the nodes of the body's joints and destroys it: now, or when the step is over.
    void removeBody(b2Body& body);

    /// Makes nothing inside a step, or of a body with itself.
    LHJointHandle addJoint(const b2JointDef& definition);
    /// Destroys the gears that couple the joint, then the joint: now, or when the step is over.
    void removeJoint(b2Joint& joint);

    /// Gives a dynamic body without mass 1 kg, as levels expect; Box2D would leave it in the air.
    static void ensureMass(b2Body& body);
    /// Makes the body forget its node, and its fixtures their shapes.
    static void clearUserData(b2Body& body);
    static std::vector<engine::RefPtr<engine::Node>> jointNodesOf(b2Body& body);
    static void removeJointNodesOf(b2Body& body);

private:
    void SayGoodbye(b2Joint* joint) override { handleTargets_.erase(joint); }
    void SayGoodbye(b2Fixture* /*fixture*/) override {}
    /// A sensor overlaps both windings of a chain, but touches it once: at its front.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    b2Joint* findGearOver(const b2Joint& joint);

    std::vector<b2Body*> waitingForRemoval_;
    std::vector<LHJointHandle> jointsWaitingForRemoval_;
    /// What the handles of each living joint point at.
    std::unordered_map<const b2Joint*, std::shared_ptr<b2Joint* const>> handleTargets_;
};
