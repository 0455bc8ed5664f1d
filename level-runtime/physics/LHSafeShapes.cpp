#include "physics/LHSafeShapes.h"

#include <algorithm>
#include <ranges>

namespace LHSafeShapes {
namespace {

constexpr float Reach = 10'000;
/// Each is several times what Box2D's rounding can lose.
constexpr float MinArea = 1e-6F;
constexpr float MinThicknessShare = 1e-5F;
constexpr float MinInertiaShare = 1e-6F;
/// A corner that stands out less than this from the line of its neighbours is none.
constexpr float MinCornerHeight = 1e-4F;

bool areApart(b2Vec2 first, b2Vec2 second) {
    return b2DistanceSquared(first, second) > b2_linearSlop * b2_linearSlop;
}

bool turnsLeft(b2Vec2 from, b2Vec2 corner, b2Vec2 to) {
    return b2Cross(corner - from, to - from) > MinCornerHeight * b2Distance(from, to);
}

/// Adds the hull's side from the first point up to, but not including, the last.
void addHullSide(std::vector<b2Vec2>& hull, const auto& sortedPoints) {
    const std::size_t start = hull.size();
    for (const b2Vec2 point : sortedPoints) {
        while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    hull.pop_back();
}

/// Counter-clockwise, with only clear corners.
std::vector<b2Vec2> convexHull(std::span<const b2Vec2> points) {
    std::vector<b2Vec2> distinct;
    for (const b2Vec2 point : points) {
        if (std::ranges::all_of(distinct, [=](b2Vec2 other) { return areApart(point, other); })) {
            distinct.push_back(point);
        }
    }
    std::ranges::sort(distinct, {}, [](b2Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<b2Vec2> hull;
    addHullSide(hull, distinct);
    addHullSide(hull, std::views::reverse(distinct));
    return hull;
}

/// The longer a sliver is, the more of its area is lost to rounding.
bool hasClearArea(std::span<const b2Vec2> hull) {
    float area = 0;
    float lengthSquared = 0;
    for (std::size_t index = 1; index < hull.size(); ++index) {
        area += b2Cross(hull[index - 1] - hull[0], hull[index] - hull[0]) / 2;
        lengthSquared = std::max(lengthSquared, b2DistanceSquared(hull[0], hull[index]));
    }
    return area >= MinArea + MinThicknessShare * lengthSquared;
}

/// A body finds its inertia by a subtraction that leaves nothing of a speck far from its origin.
template <class Shape>
std::optional<Shape> ifInertiaSurvives(const Shape& shape) {
    b2MassData data;
    shape.ComputeMass(&data, 1);
    const float aboutCenter = data.I - data.mass * data.center.LengthSquared();
    return aboutCenter > MinInertiaShare * data.I ? std::optional(shape) : std::nullopt;
}

} // namespace

bool isWithinReach(b2Vec2 point) {
    return std::abs(point.x) <= Reach && std::abs(point.y) <= Reach;
}

std::optional<b2PolygonShape> polygon(std::span<const b2Vec2> points) {
    if (points.empty() || points.size() > b2_maxPolygonVertices ||
        !std::ranges::all_of(points, isWithinReach)) {
        return std::nullopt;
    }
    const std::vector<b2Vec2> hull = convexHull(points);
    if (!hasClearArea(hull)) {
        return std::nullopt;
    }
    b2PolygonShape shape;
    shape.Set(hull.data(), static_cast<int>(hull.size()));
    return ifInertiaSurvives(shape);
}

std::optional<b2PolygonShape> box(b2Vec2 size) {
    const b2Vec2 half = 0.5F * b2Abs(size);
    if (!isWithinReach(half) || std::min(half.x, half.y) < b2_linearSlop / 2) {
        return std::nullopt;
    }
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    return shape;
}

std::optional<b2CircleShape> circle(b2Vec2 center, float radius) {
    b2CircleShape shape;
    shape.m_p = center;
    shape.m_radius = std::abs(radius);
    if (!isWithinReach(center) ||
        !(shape.m_radius >= b2_linearSlop / 2 && shape.m_radius <= Reach)) {
        return std::nullopt;
    }
    return ifInertiaSurvives(shape);
}

std::vector<b2Vec2> chainPoints(std::span<const b2Vec2> points) {
    std::vector<b2Vec2> taken;
    for (const b2Vec2 point : points) {
        if (!isWithinReach(point)) {
            return {};
        }
        if (taken.empty() || areApart(taken.back(), point)) {
            taken.push_back(point);
        }
    }
    return taken.size() >= 2 ? taken : std::vector<b2Vec2>();
}

} // namespace LHSafeShapes
