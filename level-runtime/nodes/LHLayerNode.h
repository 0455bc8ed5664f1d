#pragma once

#include "nodes/LHLevelNode.h"

/// One of the layers that a level scene is made of. It starts at (0, 0), whatever its entry says,
/// and has neither a body nor animations.
class LHLayerNode : public LHLevelNode<> {
public:
    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
};

/// The layer in front of the game world, which cameras leave alone.
class LHUINode : public LHLayerNode {
public:
    static LHUINode* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    bool isUINode() const override { return true; }
};

/// The layer behind the game world, which cameras leave alone.
class LHBackUINode : public LHLayerNode {
public:
    static LHBackUINode* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    bool isBackUINode() const override { return true; }
};
