#pragma once

#include "interfaces/world-scene/MapObject.h"

/// The waves on a map's lake and pond, where a tap makes a fish jump. The shores are fixed, in the
/// coordinates of its parent, and every map that has water is painted to them.
class WaterWaveSprite : public MapObject {
public:
    static WaterWaveSprite* create() { return engine::create<WaterWaveSprite>(); }
    bool init() override;

private:
    /// It is touched on the water.
    bool needsPlaceholder() const override { return false; }
    void onPressed(engine::Touch* touch) override;
};
