#pragma once

#include "nodes/LHLevelNode.h"

class b2Body;

/// A level node that pushes the dynamic bodies of the level, once a frame while the world runs.
class LHPushingNode : public LHLevelNode<> {
public:
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    /// Called for each dynamic body, wherever it is.
    virtual void push(b2Body& body) = 0;
    /// Where the node's anchor lies among the bodies, whatever a camera does.
    engine::Vec2 centerInGameWorld() const;

private:
    /// The world's running time at the last push.
    double lastPushTime_ = 0;
};
