#pragma once

#include "engine/scene/Node.h"

/// A small white spinner round the node's origin.
class WaitingSprite : public engine::Node {
public:
    static WaitingSprite* create() { return engine::create<WaitingSprite>(); }
    bool init() override;
};
