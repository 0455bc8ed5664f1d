#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <vector>

/// Box2D aborts the process on bad geometry, so every shape is made here first. All is in metres,
/// and nothing comes of geometry that is empty, not finite or out of all proportion.
namespace LHSafeShapes {

/// Whether Box2D can still tell things apart that far from the origin.
bool isWithinReach(b2Vec2 point);

/// The convex hull of at most `b2_maxPolygonVertices` points, in any order.
std::optional<b2PolygonShape> polygon(std::span<const b2Vec2> points);
/// Centred on the origin. The sign of a size, and of a radius, is ignored.
std::optional<b2PolygonShape> box(b2Vec2 size);
std::optional<b2CircleShape> circle(b2Vec2 center, float radius);

/// The points without those too close to the one before; empty unless a line is left.
std::vector<b2Vec2> chainPoints(std::span<const b2Vec2> points);

} // namespace LHSafeShapes
