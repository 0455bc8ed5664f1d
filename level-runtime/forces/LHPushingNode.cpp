#include "forces/LHPushingNode.h"

#include "nodes/LHNodeTransform.h"
#include "physics/LHBox2dWorld.h"
#include "scene/LHGameWorldNode.h"

using namespace engine;

void LHPushingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    Node::visit(renderer, parentToWorld);

    // A world that stands still is drawn all the same. Pushes would pile up in its bodies, and
    // hurl them away when it goes on.
    const LHGameWorldNode* world = LHGameWorldNode::of(this);
    if (!world || std::exchange(lastPushedStep_, world->stepCount()) == world->stepCount()) {
        return;
    }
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
