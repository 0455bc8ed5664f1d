#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

/// A point or a colour in a box, so that it can travel among reference-counted objects. Only the
/// one given at creation means anything; the other is zero.
class LHValue : public engine::Ref {
public:
    /// Held by the release pool.
    static LHValue* create(engine::Vec2 point) { return engine::make<LHValue>(point); }
    static LHValue* create(engine::Color4F color) { return engine::make<LHValue>(color); }

    explicit LHValue(engine::Vec2 point) : point(point) {}
    explicit LHValue(engine::Color4F color) : color(color) {}

    engine::Vec2 point;
    engine::Color4F color{0, 0, 0, 0};
};
