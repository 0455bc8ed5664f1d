#pragma once

#include "nodes/LHSprite.h"

/// A body that turns as its `LHWheelInfo` says, and is held still while that is switched off.
class Wheel : public LHSprite {
public:
    static Wheel* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;

    void update(float frameTime) override;
};
