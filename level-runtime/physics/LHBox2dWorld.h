#pragma once

#include "engine/scene/Node.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <vector>

/// A level's Box2D world, which starts without gravity. The game world node owns it; when it goes,
/// every body and joint goes with it.
class LHBox2dWorld : public b2World {
public:
    LHBox2dWorld();

    /// `Step`, with `ensureMass` for every body before it and the waiting removals after it.
    void advance(float seconds, int velocityIterations, int positionIterations);

    /// Removes the nodes of the body's joints and destroys it: now, or when the step is over.
    void removeBody(b2Body& body);

    /// Gives a dynamic body without mass 1 kg, as levels expect; Box2D would leave it in the air.
    static void ensureMass(b2Body& body);
    /// Makes the body forget its node, and its fixtures their shapes.
    static void clearUserData(b2Body& body);
    static std::vector<engine::RefPtr<engine::Node>> jointNodesOf(b2Body& body);
    static void removeJointNodesOf(b2Body& body);

private:
    std::vector<b2Body*> waitingForRemoval_;
};
