#pragma once

#include "engine/core/Geometry.h"

/// Shifts a camera's view ahead of the node that it follows, at the node's own speed.
class LHDeadZone {
public:
    /// The node is shown at the middle of the screen less this offset.
    engine::Vec2 offset() const { return {x_.offset, y_.offset}; }

    /// Takes the node's position for this frame. `area` is the zone's size in points; a `smooth`
    /// zone shifts at half the speed.
    void follow(engine::Vec2 position, engine::Size area, bool smooth);

private:
    struct Axis {
        /// `reach` is half the zone's extent, and `share` the part of the movement that shifts it.
        void move(float delta, float reach, float share);

        float offset = 0;
        float target = 0;
        float lastDelta = 0;
        bool isShifting = false;
        bool isForwards = true;
    };

    Axis x_;
    Axis y_;
    /// (0, 0) until there is one.
    engine::Vec2 lastPosition_;
};
