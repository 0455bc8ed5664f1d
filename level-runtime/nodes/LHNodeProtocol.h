#pragma once

#include "base/LHDictionary.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LHUserPropertyProtocol;

/// What every level node has beside its engine node: its identity in the level file, the searches
/// of its subtree and the shared loading steps. Classes mix it in through `LHLevelNode`.
class LHNodeProtocol {
public:
    virtual ~LHNodeProtocol();

    /// The other part of the same object; null for null, and for a node that is no level node.
    static engine::Node* LHGetNode(LHNodeProtocol* protocol);
    static LHNodeProtocol* LHGetNodeProtocol(engine::Node* node);

    /// The node factory: makes the node that an entry of "children" describes, as a child of
    /// `parent`. Null for an entry that is skipped, and for a joint, which is queued for the
    /// scene's late loading instead.
    static engine::Node* createLHNodeWithDictionary(const LHDictionary& entry,
                                                    engine::Node* parent);

    /// Converts design units (fractions of the design size, y down) to a position for the node:
    /// from the design area's top left corner at the top level, else from the parent's centre.
    static engine::Vec2 positionForNode(const engine::Node* node, engine::Vec2 unitPosition);

    const std::string& getUuid() const { return uuid_; }
    void setUuid(std::string uuid) { uuid_ = std::move(uuid); }

    const std::vector<std::string>& getTags() const { return tags_; }
    void setTags(std::vector<std::string> tags) { tags_ = std::move(tags); }
    bool containsTag(std::string_view tag) const;

    /// Owned by the node; null when it has none.
    LHUserPropertyProtocol* getUserProperty() const { return userProperty_.get(); }
    /// Null also when the property is of another class.
    template <class Property>
    Property* getUserPropertyAs() const {
        return dynamic_cast<Property*>(getUserProperty());
    }

    // Searches. They go depth first, list a node before its descendants, and look below level nodes
    // only. The results hold no references.

    engine::Node* getChildNodeWithName(std::string_view name) const;
    engine::Node* getChildNodeWithUUID(std::string_view uuid) const;
    /// The level nodes that carry `any` of the tags, or else all of them.
    std::vector<engine::Node*> getChildrenWithTags(const std::vector<std::string>& tags,
                                                   bool any) const;
    template <class T>
    std::vector<T*> getChildrenOfType() const {
        std::vector<T*> found;
        for (engine::Node* node : descendants()) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Called on the nodes that were queued for it, once the whole level exists.
    virtual bool lateLoading() { return true; }

    /// Tells the subtree that the Box2D world is going, and takes every body and joint with it.
    void markAsB2WorldDirty();
    bool isB2WorldDirty() const { return b2WorldDirty_; }

    virtual bool isScene() const { return false; }
    virtual bool isBackUINode() const { return false; }
    virtual bool isGameWorldNode() const { return false; }
    virtual bool isUINode() const { return false; }
    virtual bool isSprite() const { return false; }
    virtual bool isAsset() const { return false; }
    virtual bool isBone() const { return false; }
    virtual bool isBoneNodes() const { return false; }
    virtual bool isNode() const { return false; }
    virtual bool isBezier() const { return false; }
    virtual bool isShape() const { return false; }
    virtual bool isJoint() const { return false; }
    virtual bool isCamera() const { return false; }
    virtual bool isParallax() const { return false; }
    virtual bool isParallaxLayer() const { return false; }
    virtual bool isRopeJointNode() const { return false; }
    virtual bool isRevoluteJointNode() const { return false; }
    virtual bool isDistanceJointNode() const { return false; }
    virtual bool isLHWeldJointNode() const { return false; }
    virtual bool isPrismaticJointNode() const { return false; }
    virtual bool isWheelJointNode() const { return false; }
    virtual bool isPulleyJointNode() const { return false; }
    virtual bool isGearJointNode() const { return false; }
    virtual bool isWater() const { return false; }
    virtual bool isGravityArea() const { return false; }

protected:
    /// `node` is the engine part of the same object.
    explicit LHNodeProtocol(engine::Node* node);

    /// Name, UUID, tags, user property, size, colour, opacity, rotation, z-order and scale.
    void loadGenericInfoFromDictionary(const LHDictionary& entry);
    /// Anchor and position; the node must be in its parent.
    void loadTransformationInfoFromDictionary(const LHDictionary& entry);
    void loadChildrenFromDictionary(const LHDictionary& entry);

private:
    void loadUserPropertyWithDictionary(const LHDictionary& entry);
    std::vector<engine::Node*> descendants() const;

    engine::Node& node_;
    std::string uuid_;
    std::vector<std::string> tags_;
    std::unique_ptr<LHUserPropertyProtocol> userProperty_;
    bool b2WorldDirty_ = false;
};
