/*
 * Turns a followed node's movement between frames into a view offset, for each axis apart: a stop
 * or turn picks the edge to aim for, and further movement carries the offset there.
 */
#include "camera/LHDeadZone.h"

using namespace engine;

void LHDeadZone::follow(Vec2 position, Size area, bool smooth) {
    const Vec2 reach = area.center();
    if (lastPosition_ == Vec2()) {
        x_.offset = -reach.x;
        y_.offset = reach.y;
    } else if (position != lastPosition_) {
        const float share = smooth ? 0.5F : 1;
        x_.move(position.x - lastPosition_.x, reach.x, share);
        y_.move(position.y - lastPosition_.y, reach.y, share);
    }
    lastPosition_ = position;
}

void LHDeadZone::Axis::move(float delta, float reach, float share) {
    if (isShifting) {
        offset += delta * share;
        if (isForwards ? offset > target : offset < target) {
            offset = target;
            isShifting = false;
        }
    }
    // Comes after the shift, so the new target counts only from the next movement on.
    const bool hasStoppedOrTurned = delta == 0 || (delta < 0) != (lastDelta < 0);
    if (hasStoppedOrTurned) {
        isForwards = delta >= 0;
        target = isForwards ? reach : -reach;
        isShifting = true;
    }
    lastDelta = delta;
}
