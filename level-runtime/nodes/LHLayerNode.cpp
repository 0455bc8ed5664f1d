/*
 * Loads the layers of a level: a layer joins its parent first, then reads its generic keys and its
 * children, and skips the keys for anchor and position.
 */
#include "nodes/LHLayerNode.h"

bool LHLayerNode::initWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    parent->addChild(this);
    loadGenericInfoFromDictionary(entry);
    loadChildrenFromDictionary(entry);
    return true;
}

LHUINode* LHUINode::nodeWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    return loadLevelNode<LHUINode>(entry, parent);
}

LHBackUINode* LHBackUINode::nodeWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    return loadLevelNode<LHBackUINode>(entry, parent);
}
