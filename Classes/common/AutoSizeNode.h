#pragma once

#include "engine/scene/Node.h"

/// A node that takes the width of its contents when it comes on screen. Its height is 0.
class AutoSizeNode : public engine::Node {
public:
    static AutoSizeNode* create() { return engine::create<AutoSizeNode>(); }

    void onEnter() override;

    /// Measures again, after children were added.
    void resize();
};
