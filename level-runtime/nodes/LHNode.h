#pragma once

#include "nodes/LHPhysicalNode.h"

/// A named group that draws nothing itself.
class LHNode : public LHPhysicalNode<> {
public:
    static LHNode* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    /// An empty node without a parent or a body.
    static LHNode* createWithName(std::string name);

    bool isNode() const override { return true; }
};
