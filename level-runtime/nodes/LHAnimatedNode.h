#pragma once

#include "animation/LHNodeAnimationProtocol.h"
#include "nodes/LHLevelNode.h"

/// A level node with keyframe animations, which advance as it is drawn.
template <class Base = engine::Node>
class LHAnimatedNode : public LHLevelNode<Base>, public LHNodeAnimationProtocol {
public:
    /// What the node does each frame before it is drawn, hidden or not. It draws nothing.
    virtual void prepareVisit() { visitActiveAnimation(); }

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override {
        prepareVisit();
        Base::visit(renderer, parentToWorld);
    }

protected:
    LHAnimatedNode() : LHNodeAnimationProtocol(this) {}
};
