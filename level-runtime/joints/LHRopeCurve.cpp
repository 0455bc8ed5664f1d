/*
 * Works out the points of a hanging rope, then cuts or draws along them. The constructor orders
 * the ends by x and picks a catenary, or a plumb line for ends nearly above each other.
 * `firstCrossing` and `triangles` walk the same points, and `flipped_` lets `triangles` undo the
 * swap of the ends.
 */
#include "joints/LHRopeCurve.h"

#include "base/LHUtils.h"
#include "base/LHValue.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int MaxSegments = 1000;
/// A catenary needs a rope that is longer than its span.
constexpr double MinSlack = 0.01;
/// Between ends that are closer than this in x, the rope hangs straight down.
constexpr float MinCatenaryWidth = 0.5F;
constexpr double Tolerance = 1e-6;

/// The t above 0 for which sinh(t) / t is `ratio`, by bisection.
double solveSag(double ratio) {
    // The root lies between these bounds, since sinh(t) / t is below cosh(t) and above 1 + t * t /
    // 6. For a ratio of 2 they are about 1.32 and 2.45, and the result is about 2.18. The ratio
    // must not be below 1.
    double low = std::acosh(ratio);
    double high = std::sqrt(6 * (ratio - 1));
    while (high - low > Tolerance) {
        const double middle = (low + high) / 2;
        (std::sinh(middle) / middle < ratio ? low : high) = middle;
    }
    return (low + high) / 2;
}

/// In even steps of x.
std::vector<Vec2> catenary(Vec2 left, Vec2 right, double length, int segments) {
    const double width = right.x - left.x;
    const double rise = right.y - left.y;
    // Keeps the ratio below above 1, so that the sag and the divisions by it stay above 0.
    length = std::max(length, std::hypot(width, rise) + MinSlack);
    const double sag = solveSag(std::sqrt(length * length - rise * rise) / width);
    // For level ends 100 apart and a length of 200, the ratio is 2, the sag about 2.18 and the
    // scale about 23.
    const double scale = width / (2 * sag);
    // Halfway for level ends, and nearer to the lower end otherwise.
    const double lowestX = width / 2 - scale * std::asinh(rise / 2 / scale / std::sinh(sag));

    std::vector<Vec2> points;
    for (int index = 0; index < segments; ++index) {
        const double x = width * index / segments;
        // The second term makes y start at 0 at the left end.
        const double y = scale * (std::cosh((x - lowestX) / scale) - std::cosh(lowestX / scale));
        points.push_back(left + Vec2{static_cast<float>(x), static_cast<float>(y)});
    }
    return points;
}

/// Straight down from one end and up to the other, in even steps along the rope.
std::vector<Vec2> plumbLine(Vec2 left, Vec2 right, float length, int segments) {
    const float rise = right.y - left.y;
    length = std::max(length, std::abs(rise));
    // With a length of 100 and a rise of 20, the rope goes 40 down and 60 up.
    const float descent = (length - rise) / 2;

    std::vector<Vec2> points;
    for (int index = 0; index < segments; ++index) {
        const float progress = static_cast<float>(index) / static_cast<float>(segments);
        const float aboveBottom = std::abs(length * progress - descent);
        points.push_back({mix(left.x, right.x, progress), left.y - descent + aboveBottom});
    }
    return points;
}

} // namespace

LHRopeCurve::LHRopeCurve(Vec2 a, Vec2 b, float length, int segments) : flipped_(a.x > b.x) {
    // No points are stored then, so nothing is crossed or drawn.
    if (!a.isFinite() || !b.isFinite()) {
        return;
    }
    const Vec2 left = flipped_ ? b : a;
    const Vec2 right = flipped_ ? a : b;
    segments = std::clamp(segments, 1, MaxSegments);
    points_ = right.x - left.x < MinCatenaryWidth ? plumbLine(left, right, length, segments)
                                                  : catenary(left, right, length, segments);
    // Both builders stop one step short, so the line ends exactly at the anchor.
    points_.push_back(right);
}

std::optional<LHRopeCurve::Crossing> LHRopeCurve::firstCrossing(Vec2 from, Vec2 to) const {
    float run = 0;
    for (std::size_t end = 1; end < points_.size(); ++end) {
        run += points_[end - 1].distanceTo(points_[end]);
        if (const auto hit =
                LHUtils::LHLinesIntersection(points_[end - 1], points_[end], from, to)) {
            // The run covers the whole crossed segment: a cut midway in the second of two segments
            // of 10 gives 20, not 15.
            return Crossing{hit->point, run};
        }
    }
    return std::nullopt;
}

std::vector<Vertex> LHRopeCurve::triangles(const Style& style) const {
    std::vector<Vertex> vertices;
    Vertex lastFirst;
    Vertex lastSecond;
    float run = 0;
    // Each segment gives the strip one rung: at its start, or for the last segment at its end.
    for (std::size_t end = 1; end < points_.size(); ++end) {
        const Vec2 along = (points_[end] - points_[end - 1]).normalized();
        // When the points run from `b` to `a`, the side changes sign, so the texture keeps its
        // edges.
        const Vec2 side =
            Vec2{-along.y, along.x} * ((flipped_ ? -1.0F : 1.0F) * style.thickness / 2);
        // Four segments put rungs at points 0, 1, 2 and 4, which makes three quads.
        const Vec2 middle = points_[end + 1 == points_.size() ? end : end - 1];
        const bool isFirstRung = end == 1;
        // Measured along the strip's first edge, not along its middle.
        run += isFirstRung ? 0 : lastFirst.position.distanceTo(middle + side);

        const float repeats = run * style.repeatsPerPoint;
        const float v = flipped_ ? 1 - repeats : repeats;
        const Vertex first{middle + side, style.color, {style.repeatsAcross, v}};
        const Vertex second{middle - side, style.color, {0, v}};
        if (!isFirstRung) {
            vertices.insert(vertices.end(),
                            {lastFirst, first, second, second, lastFirst, lastSecond});
        }
        lastFirst = first;
        lastSecond = second;
    }
    return vertices;
}
