#pragma once

#include "base/LHDictionary.h"
#include "nodes/LHNodeLink.h"
#include "physics/LHJointHandle.h"

#include <string>

class b2Body;
struct b2JointDef;

/// The Box2D joint of a joint node, and the two nodes that it joins. Classes mix it in through
/// `LHJointNode`.
class LHJointsProtocol {
public:
    virtual ~LHJointsProtocol() = default;

    /// Owned by the world. Null until it is made, and after it has gone.
    b2Joint* getJoint() const { return joint_.get(); }
    void removeJoint() { joint_.destroy(); }
    /// Whether the two joined bodies still collide with each other.
    bool getCollideConnected() const { return collideConnected_; }

    /// Points from the body's origin, y up, scaled like the node; (0, 0) without the node.
    engine::Vec2 getLocalAnchorA() const { return endA_.localAnchor(); }
    engine::Vec2 getLocalAnchorB() const { return endB_.localAnchor(); }
    /// Where the joint holds the body now, in the joint node's space; (0, 0) without the body.
    engine::Vec2 getAnchorA() const { return anchorOf(endA_); }
    engine::Vec2 getAnchorB() const { return anchorOf(endB_); }

protected:
    /// One of the two joined nodes.
    struct End {
        explicit End(const engine::Node& owner) : node(owner) {}

        /// Null when the node has none, has not been found, or has left the level.
        b2Body* body() const;
        engine::Vec2 localAnchor() const;

        std::string uuid;
        /// As the level file has it: unscaled, y down.
        engine::Vec2 relativePosition;
        LHNodeLink node;
    };

    /// `node` is the engine part of the same object.
    explicit LHJointsProtocol(engine::Node* node) : node_(*node), endA_(*node), endB_(*node) {}

    const End& endA() const { return endA_; }
    const End& endB() const { return endB_; }

    void loadJointInfoFromDictionary(const LHDictionary& entry);
    /// Looks below the joint node's parent first, then in the whole level. True when both are
    /// found.
    bool findConnectedNodes();
    /// Makes this node's joint of a definition that has its bodies and all that is its kind's own.
    void setJoint(b2JointDef& definition);
    /// From the game world node's space to the joint node's, which must be in a level.
    engine::Vec2 fromGameWorld(engine::Vec2 point) const;

private:
    engine::Node* findNode(const std::string& uuid) const;
    engine::Vec2 anchorOf(const End& end) const;

    engine::Node& node_;
    End endA_;
    End endB_;
    bool collideConnected_ = false;
    LHJointHandle joint_;
};
