#pragma once

#include "engine/scene/Node.h"

/// The game's title, which builds itself up round this node's origin once the scene has faded in.
class LogoAnimation : public engine::Node {
public:
    static LogoAnimation* create() { return engine::create<LogoAnimation>(); }

    void onEnterTransitionDidFinish() override;
};
