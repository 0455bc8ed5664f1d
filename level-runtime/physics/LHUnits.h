#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

/// Between the engine's points and clockwise degrees, and Box2D's metres and counter-clockwise
/// radians.
namespace LHUnits {

constexpr float PointsPerMeter = 32;

constexpr float toMeters(float points) {
    return points / PointsPerMeter;
}

inline b2Vec2 toMeters(engine::Vec2 points) {
    return {toMeters(points.x), toMeters(points.y)};
}

constexpr float toPoints(float meters) {
    return meters * PointsPerMeter;
}

inline engine::Vec2 toPoints(b2Vec2 meters) {
    return {toPoints(meters.x), toPoints(meters.y)};
}

constexpr float toBodyAngle(float degrees) {
    return -engine::toRadians(degrees);
}

constexpr float toNodeRotation(float radians) {
    return -engine::toDegrees(radians);
}

} // namespace LHUnits
