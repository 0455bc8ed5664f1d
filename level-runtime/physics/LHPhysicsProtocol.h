#pragma once

#include "base/LHDictionary.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

class b2Body;
class b2Joint;
class LHAsset;
class LHBodyShape;
class LHGameWorldNode;

/// The Box2D body of a level node, and what keeps the two in step. Classes mix it in through
/// `LHPhysicalNode`. Bodies lie in the game world node's space, so a camera never affects them.
class LHPhysicsProtocol {
public:
    virtual ~LHPhysicsProtocol();

    /// The engine part of the same object; null for null.
    static engine::Node* LHGetNode(LHPhysicsProtocol* protocol);
    /// The user data of a body, or of a joint, is its `engine::Node`, or 0.
    static engine::Node* nodeOf(b2Body& body);
    static engine::Node* nodeOf(b2Joint& joint);

    /// Owned by the world, and destroyed with the node. Null when the node has none, or has
    /// outlived its level.
    b2Body* getBody() const;

    /// Makes the body that a "nodePhysics" entry describes, where the node is. Does nothing when
    /// the entry does not exist, the node has a body, or it is in no level.
    void loadPhysicsFromDictionary(const LHDictionary& physics);
    /// The same for an entry that the game has put together.
    void loadPhysicsFromValueMap(const engine::ValueMap& physics);
    /// Makes a static body of one edge, in the node's space, whose shape has the node's name.
    void loadBoundary(engine::Vec2 from, engine::Vec2 to);

    /// Destroys the body and removes the nodes of its joints. Inside a step that has to wait, until
    /// the node is next moved or turned, or goes.
    void removeBody();
    /// The nodes of the joints on the body.
    std::vector<engine::RefPtr<engine::Node>> jointList() const;
    void removeAllAttachedJoints();

    /// From the node's content to the game world node's space, by way of the body and unscaled.
    engine::Transform absoluteTransform() const;
    /// The nearest asset: the node itself, or one round it.
    LHAsset* assetParent() const;

    /// These place the node and leave the body alone.
    virtual void updatePosition(engine::Vec2 position) = 0;
    virtual void updateRotation(float degrees) = 0;

protected:
    /// The points of a body's chain, y up from the node's centre.
    struct Outline {
        std::vector<engine::Vec2> points;
        bool closed = false;
    };

    /// `node` is the engine part of the same object.
    explicit LHPhysicsProtocol(engine::Node* node);

    // Geometry that only some classes have, for the kinds of "shape" that ask for it.

    /// Three points a triangle, y up from the node's centre.
    virtual std::vector<engine::Vec2> bodyTriangles() const { return {}; }
    virtual Outline bodyOutline() const { return {}; }
    virtual LHDictionary sheetBody() const { return {}; }

    /// The node follows the body: its content is centred on the body's origin.
    void visitPhysicsProtocol();
    /// The body follows the node, and wakes.
    void updatePhysicsTransform();
    /// The fixtures follow the node's scale, unless that is next to nothing.
    void updatePhysicsScale();
    /// For the destructor: cancels the node's queued contacts, and gives up the body.
    void shouldRemoveBody();

private:
    bool createBody(int type);
    void applyBodySettings(const LHDictionary& physics);
    void createFixtures(const LHDictionary& physics);
    LHBodyShape& addShape(const LHDictionary& info);
    LHArray findTracedFixtures(const std::string& uuid) const;

    engine::Node& node_;
    engine::WeakPtr<LHGameWorldNode> world_;
    b2Body* body_ = nullptr;
    std::vector<std::unique_ptr<LHBodyShape>> bodyShapes_;
    /// The scale in the game world that the fixtures have now.
    engine::Vec2 previousScale_{1, 1};
    bool removalPending_ = false;
};
