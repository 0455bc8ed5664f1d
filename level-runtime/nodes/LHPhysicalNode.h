#pragma once

#include "nodes/LHAnimatedNode.h"
#include "physics/LHPhysicsProtocol.h"

/// A level node that may carry a body. Each frame the node goes where its body is; moving, turning
/// or scaling the node does the same at once to its body and to the bodies below it.
template <class Base = engine::Node>
class LHPhysicalNode : public LHAnimatedNode<Base>, public LHPhysicsProtocol {
public:
    ~LHPhysicalNode() override { shouldRemoveBody(); }

    /// Loads the keys that all such nodes share: placement, body, children and animations.
    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) {
        this->loadIntoParent(entry, parent);
        loadBodyAndContent(entry);
        return true;
    }

    // A child that is given its own value again brings its body along.

    void setPosition(engine::Vec2 position) override {
        Base::setPosition(position);
        updatePhysicsTransform();
        forEachChild([](engine::Node& child) {
            // A normalised position is kept: a child that has one is decoration, without a body.
            if (!child.normalizedPosition()) {
                child.setPosition(child.position());
            }
        });
    }

    void setRotation(float degrees) override {
        Base::setRotation(degrees);
        updatePhysicsTransform();
        forEachChild([](engine::Node& child) { child.setRotation(child.rotation()); });
    }

    void setScaleXY(engine::Vec2 scale) override {
        Base::setScaleXY(scale);
        updatePhysicsScale();
        forEachChild([](engine::Node& child) { child.setScaleXY(child.scale()); });
    }

    void updatePosition(engine::Vec2 position) final { Base::setPosition(position); }
    void updateRotation(float degrees) final { Base::setRotation(degrees); }

    void prepareVisit() override {
        visitPhysicsProtocol();
        LHAnimatedNode<Base>::prepareVisit();
    }

protected:
    LHPhysicalNode() : LHPhysicsProtocol(this) {}

    /// The last steps of loading, for a node that is in its place.
    void loadBodyAndContent(const LHDictionary& entry) {
        loadPhysicsFromDictionary(entry.dictForKey("nodePhysics"));
        this->loadChildrenFromDictionary(entry);
        this->createAnimationsFromDictionary(entry);
    }

private:
    void forEachChild(void (*call)(engine::Node&)) {
        // By index, because a pending body removal takes the body's joint nodes out of the tree.
        for (std::size_t index = 0; index < this->children().size(); ++index) {
            call(*this->children()[index]);
        }
    }
};
