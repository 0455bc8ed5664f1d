/*
 * Makes plain group nodes, either from a level entry or empty with just a name.
 */
#include "nodes/LHNode.h"

LHNode* LHNode::nodeWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    return loadLevelNode<LHNode>(entry, parent);
}

LHNode* LHNode::createWithName(std::string name) {
    auto* node = engine::make<LHNode>();
    node->setName(std::move(name));
    return node;
}
