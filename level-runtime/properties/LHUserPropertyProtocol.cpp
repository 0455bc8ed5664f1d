/*
 * Resolves UUIDs to nodes and fills a property's fields from its level entry, with one overload
 * for each kind of value.
 */
#include "properties/LHUserPropertyProtocol.h"

#include "scene/LHScene.h"

using engine::Node;

Node* LHNodeReference::resolve(const Node& owner) const {
    const LHScene* scene = LHScene::of(&owner);
    if (!scene || uuid_.empty()) {
        return nullptr;
    }
    // A node once found is not replaced: the result is null while it is dead or in another scene,
    // even if a different node has the UUID. A failed search is repeated on the next call.
    if (found_) {
        return LHScene::of(*found_) == scene ? found_->get() : nullptr;
    }
    Node* node = scene->getChildNodeWithUUID(uuid_);
    if (node) {
        found_ = node;
    }
    return node;
}

void LHUserPropertyProtocol::read(const LHDictionary& info, std::string_view key, float& number) {
    number = info.floatForKey(key);
    firstNumber_ = firstNumber_.value_or(number);
}

void LHUserPropertyProtocol::read(const LHDictionary& info, std::string_view key, bool& flag) {
    flag = info.boolForKey(key);
}

void LHUserPropertyProtocol::read(const LHDictionary& info, std::string_view key,
                                  LHNodeReference& reference) {
    reference = LHNodeReference(info.stringForKey(key));
}
