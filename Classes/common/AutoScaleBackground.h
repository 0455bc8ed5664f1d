#pragma once

#include "engine/render/Sprite.h"

/// A picture that stretches to the size of the window when it comes on screen.
class AutoScaleBackground : public engine::Sprite {
public:
    static AutoScaleBackground* create() { return engine::create<AutoScaleBackground>(); }

    void onEnter() override;
};

/// Scales a node, along each axis on its own, to exactly the size of the window.
void stretchToWindow(engine::Node* node);

/// Centres the picture in its parent and scales it, in proportion, until it covers the window.
void coverWindow(engine::Node* picture);
