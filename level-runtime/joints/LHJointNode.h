#pragma once

#include "joints/LHJointsProtocol.h"
#include "nodes/LHLevelNode.h"

/// A level node that stands for a Box2D joint between the bodies of two other nodes. The joint is
/// made once both nodes exist, and ends with this node, which leaves when one of the bodies goes.
///
/// No joint is made, and nothing is reported, when a node has no body or Box2D could not take it.
class LHJointNode : public LHLevelNode<>, public LHJointsProtocol {
public:
    ~LHJointNode() override;

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    /// Makes the joint, the first time that both nodes are found.
    bool lateLoading() override;
    /// Looks again for nodes that are still missing.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    /// The metres that stand for no limit. The largest float would overflow in the solver.
    static constexpr float EndlessLength = 1e6F;

    LHJointNode() : LHJointsProtocol(this) {}

    /// Calls `setJoint`, unless the entry is unusable. Both ends have a body.
    virtual void createJoint(const LHDictionary& entry, const End& a, const End& b) = 0;

private:
    LHDictionary entry_;
    bool isConnected_ = false;
};

/// Gives the joint class `Kind` its factory function.
template <class Kind>
class LHJointKind : public LHJointNode {
public:
    static Kind* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent) {
        return loadLevelNode<Kind>(entry, parent);
    }
};
