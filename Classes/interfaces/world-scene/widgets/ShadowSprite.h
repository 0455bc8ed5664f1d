#pragma once

#include "engine/render/Sprite.h"

/// Darkens what lies beneath it by its own colour, so that a white cloud casts its own shadow.
class ShadowSprite : public engine::Sprite {
public:
    static ShadowSprite* create() { return engine::create<ShadowSprite>(); }
    ShadowSprite() { setBlendFunc(engine::BlendFunc::Subtractive); }
};
