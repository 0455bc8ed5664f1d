#include "forces/LHPushingNode.h"

#include "nodes/LHNodeTransform.h"
#include "physics/LHBox2dWorld.h"
#include "scene/LHGameWorldNode.h"

using namespace engine;

void LHPushingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    Node::visit(renderer, parentToWorld);

    // One push for each stretch of time that the world runs, stepped or not, so that slow motion
    // slows the pushes as much as the world and no more. The world stands still while it is
    // paused, at time scale 0, and in a frame that takes no time; a second visit in one frame, as
    // for a capture of the screen, finds no time gone either. It is drawn all the same, but
    // pushes would pile up in its bodies then and hurl them away when it goes on.
    const LHGameWorldNode* world = LHGameWorldNode::of(this);
    if (!world || world->runningTime() == lastPushTime_) {
        return;
    }
    lastPushTime_ = world->runningTime();
    for (b2Body* body = world->getBox2dWorld()->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            push(*body);
        }
    }
}

Vec2 LHPushingNode::centerInGameWorld() const {
    const Node* world = LHGameWorldNode::of(this);
    return world ? LHNodeTransform::anchorInSpaceOf(this, world) : position();
}
