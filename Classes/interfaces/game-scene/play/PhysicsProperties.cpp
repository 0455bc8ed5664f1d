/*
 * Walks the node tree depth first and carries the physics properties in force down to the bodies.
 * There is one slot per property class; a node fills slots from its INFO children and from itself,
 * applies the filled ones to its own body, visits its other children, and then empties the slots
 * it filled. The slots are shared by the whole walk, so this order is what confines a property to
 * its subtree.
 */
#include "interfaces/game-scene/play/PhysicsProperties.h"

#include "engine/core/Log.h"
#include "interfaces/game-scene/play/LevelTags.h"
#include "nodes/LHSprite.h"
#include "properties/LHUserProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <tuple>

using engine::Node;

namespace {

void apply(const LHBodyGravityScaleInfo& info, b2Body& body) {
    body.SetGravityScale(info.gravityScale);
}

// Carrying the property is enough to make the body dynamic; its contents are not read.
void apply(const LHBodyTypeInfo& /*info*/, b2Body& body) {
    body.SetType(b2_dynamicBody);
    body.ResetMassData();
}

void setOnFixtures(b2Body& body, void (b2Fixture::*setter)(float), float value) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        (fixture->*setter)(value);
    }
}

void apply(const LHFixtureDensityInfo& info, b2Body& body) {
    // Box2D aborts on a negative density.
    setOnFixtures(body, &b2Fixture::SetDensity, std::max(0.0F, info.density));
    // Box2D does not update the mass when a fixture's density changes, so it has to be recomputed
    // here.
    body.ResetMassData();
}

void apply(const LHFixtureFrictionInfo& info, b2Body& body) {
    setOnFixtures(body, &b2Fixture::SetFriction, info.friction);
}

void apply(const LHFixtureRestitutionInfo& info, b2Body& body) {
    setOnFixtures(body, &b2Fixture::SetRestitution, info.restitution);
}

/// The property of one class that is in force, and the node with whose subtree it ends.
template <class Property>
class Slot {
public:
    // A slot holds one property at a time: a second one of the same class inside the scope of the
    // first trips the assertion.
    void take(const LHNodeProtocol& carrier, const Node& scope) {
        if (const auto* property = carrier.getUserPropertyAs<Property>()) {
            ENGINE_ASSERT(!property_);
            property_ = property;
            scope_ = &scope;
        }
    }

    void applyTo(b2Body& body) const {
        if (property_) {
            apply(*property_, body);
        }
    }

    void leave(const Node& scope) {
        // Every node in the subtree calls this on its way out, but only the one that opened the
        // scope may close it. Otherwise the first child visited would end the property for its
        // siblings.
        if (scope_ == &scope) {
            *this = {};
        }
    }

private:
    const Property* property_ = nullptr;
    const Node* scope_ = nullptr;
};

class PropertyWalk {
public:
    void visit(Node& node) {
        const LHNodeProtocol* levelNode = LHNodeProtocol::LHGetNodeProtocol(&node);
        // The walk ends at a node that is not a level node, so whatever hangs below it gets no
        // properties.
        if (!levelNode) {
            return;
        }
        std::vector<Node*> heirs;
        // All INFO children are read before any other child is visited, so their place among the
        // siblings does not matter. They are not visited themselves.
        for (Node* child : node.children()) {
            const LHNodeProtocol* info = LHNodeProtocol::LHGetNodeProtocol(child);
            if (info && info->containsTag(tags::Info)) {
                forEachSlot([&](auto& slot) { slot.take(*info, node); });
            } else {
                heirs.push_back(child);
            }
        }
        forEachSlot([&](auto& slot) { slot.take(*levelNode, node); });

        auto* sprite = dynamic_cast<LHSprite*>(&node);
        if (b2Body* body = sprite ? sprite->getBody() : nullptr) {
            forEachSlot([body](const auto& slot) { slot.applyTo(*body); });
        }
        for (Node* heir : heirs) {
            visit(*heir);
        }
        forEachSlot([&node](auto& slot) { slot.leave(node); });
    }

private:
    template <class Function>
    void forEachSlot(const Function& function) {
        // The fold over the comma operator calls the function on the slots from left to right,
        // which gives the tuple its meaning as an order.
        std::apply([&function](auto&... slot) { (function(slot), ...); }, slots_);
    }

    /// In the order of application.
    std::tuple<Slot<LHBodyGravityScaleInfo>, Slot<LHBodyTypeInfo>, Slot<LHFixtureDensityInfo>,
               Slot<LHFixtureFrictionInfo>, Slot<LHFixtureRestitutionInfo>>
        slots_;
};

} // namespace

void applyPhysicsProperties(Node& root) {
    PropertyWalk().visit(root);
}
