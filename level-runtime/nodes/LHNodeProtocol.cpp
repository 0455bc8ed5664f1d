/*
 * Holds what level nodes share: searches of the subtree and the reading of common keys from a
 * level entry. The searches run through one depth-first walk that takes a predicate; those that
 * collect nodes refuse each one, so that the walk goes on to the end. Loading is split into steps
 * that the node classes call: generic keys, placement, which needs the parent, and children, whose
 * entries go back to the node factory and so build the tree recursively.
 */
#include "nodes/LHNodeProtocol.h"

#include "base/LHDevice.h"
#include "base/LHUtils.h"
#include "properties/LHUserPropertyProtocol.h"
#include "scene/LHScene.h"

#include <algorithm>

using namespace engine;

namespace {

/// Offers the descendants in search order, each with its protocol or null, until one is accepted.
template <class Accepts>
Node* search(const Node& root, const Accepts& accepts) {
    for (Node* child : root.children()) {
        const LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(child);
        if (accepts(*child, protocol)) {
            return child;
        }
        if (Node* found = protocol ? search(*child, accepts) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

LHNodeProtocol::LHNodeProtocol(Node* node) : node_(*node) {}

LHNodeProtocol::~LHNodeProtocol() = default;

Node* LHNodeProtocol::LHGetNode(LHNodeProtocol* protocol) {
    return protocol ? &protocol->node_ : nullptr;
}

LHNodeProtocol* LHNodeProtocol::LHGetNodeProtocol(Node* node) {
    return dynamic_cast<LHNodeProtocol*>(node);
}

Vec2 LHNodeProtocol::positionForNode(const Node* node, Vec2 unitPosition) {
    const LHScene* scene = LHScene::of(node);
    if (!scene) {
        return {};
    }
    if (scene->isTopLevel(*node)) {
        return scene->pointFromDesignUnits(unitPosition);
    }
    // The parent's centre is the origin, and y turns from down to up. With a design size of 480 by
    // 320, units (0.25, 0.25) give the offset (120, 80); in a parent of 100 by 100 the node lands
    // at (50 + 120, 50 - 80) = (170, -30).
    const Vec2 offset = scene->getDesignResolutionSize().pointAt(unitPosition);
    return node->parent()->contentSize().center() + Vec2{offset.x, -offset.y};
}

bool LHNodeProtocol::containsTag(std::string_view tag) const {
    return std::ranges::find(tags_, tag) != tags_.end();
}

Node* LHNodeProtocol::getChildNodeWithName(std::string_view name) const {
    return search(node_, [name](const Node& node, const LHNodeProtocol* protocol) {
        return protocol && node.name() == name;
    });
}

Node* LHNodeProtocol::getChildNodeWithUUID(std::string_view uuid) const {
    return search(node_, [uuid](const Node&, const LHNodeProtocol* protocol) {
        return protocol && protocol->uuid_ == uuid;
    });
}

std::vector<Node*> LHNodeProtocol::getChildrenWithTags(const std::vector<std::string>& tags,
                                                       bool any) const {
    std::vector<Node*> found;
    search(node_, [&](Node& node, const LHNodeProtocol* protocol) {
        const auto isCarried = [&](const std::string& tag) { return protocol->containsTag(tag); };
        // The null test must come first, as `isCarried` uses the protocol. An empty tag list finds
        // nothing with `any`, but every level node without it, because `all_of` holds for an empty
        // range.
        if (protocol &&
            (any ? std::ranges::any_of(tags, isCarried) : std::ranges::all_of(tags, isCarried))) {
            found.push_back(&node);
        }
        return false;
    });
    return found;
}

std::vector<Node*> LHNodeProtocol::descendants() const {
    std::vector<Node*> found;
    // Plain engine nodes are listed too, so `getChildrenOfType` can also look for classes that are
    // no level nodes.
    search(node_, [&](Node& node, const LHNodeProtocol*) {
        found.push_back(&node);
        return false;
    });
    return found;
}

void LHNodeProtocol::markAsB2WorldDirty() {
    b2WorldDirty_ = true;
    for (LHNodeProtocol* descendant : getChildrenOfType<LHNodeProtocol>()) {
        // Set directly instead of by a recursive call, since the list already reaches down through
        // all levels.
        descendant->b2WorldDirty_ = true;
    }
}

void LHNodeProtocol::loadGenericInfoFromDictionary(const LHDictionary& entry) {
    // An absent key leaves the node's current value alone, whereas the UUID and the tags are
    // overwritten in any case.
    if (entry.has("name")) {
        node_.setName(entry.stringForKey("name"));
    }
    setUuid(entry.stringForKey("uuid"));
    setTags(entry.arrayForKey("tags").strings());
    loadUserPropertyWithDictionary(entry);

    if (entry.has("size")) {
        node_.setContentSize(entry.sizeForKey("size"));
    }
    if (entry.has("colorOverlay")) {
        node_.setColor(entry.colorForKey("colorOverlay"));
    }
    if (entry.has("alpha")) {
        node_.setOpacity(LHUtils::truncateToByte(entry.floatForKey("alpha")));
    }
    if (entry.has("rotation")) {
        node_.setRotation(entry.floatForKey("rotation"));
    }
    if (entry.has("zOrder")) {
        node_.setLocalZ(entry.intForKey("zOrder"));
    }
    if (entry.has("scale")) {
        node_.setScaleXY(entry.pointForKey("scale"));
    }
}

void LHNodeProtocol::loadUserPropertyWithDictionary(const LHDictionary& entry) {
    const LHDictionary info = entry.dictForKey("userPropertyInfo");
    if (!info.exists()) {
        return;
    }
    userProperty_ = LHUserCustomPropertiesManager::customClassInstanceWithName(
        entry.stringForKey("userPropertyName"), &node_);
    if (userProperty_) {
        userProperty_->setPropertiesFromDictionary(info);
    }
}

void LHNodeProtocol::loadTransformationInfoFromDictionary(const LHDictionary& entry) {
    if (entry.has("anchor")) {
        const Vec2 anchor = entry.pointForKey("anchor");
        // The entry measures the anchor's y from the top, the engine from the bottom: (0.5, 0.25)
        // becomes (0.5, 0.75).
        node_.setAnchor({anchor.x, 1 - anchor.y});
    }
    if (!entry.has("generalPosition")) {
        return;
    }
    // A position given for this screen wins over the general one, but is looked up only when
    // "generalPosition" is present too.
    const std::string onThisScreen =
        LHDevice::devicePosition(entry.dictForKey("devicePositions"), LHDevice::frameSize());
    const Vec2 units = onThisScreen.empty() ? entry.pointForKey("generalPosition")
                                            : LHDictionary::pointFromString(onThisScreen);
    // Below the top level the parent's content size enters the result, so a parent must have its
    // size before its children load.
    node_.setPosition(positionForNode(&node_, units));
}

void LHNodeProtocol::loadChildrenFromDictionary(const LHDictionary& entry) {
    for (const LHDictionary& child : entry.arrayForKey("children").dictionaries()) {
        // The result can be ignored: a skipped entry or a joint gives null, and loading goes on
        // with the next.
        createLHNodeWithDictionary(child, &node_);
    }
}
