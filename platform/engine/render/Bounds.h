/*
 * Box arithmetic on four edges: growing takes the outer edges and intersecting the inner ones, so
 * neither needs a special case for an empty box.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

/// An upright box kept by its edges, which makes growing and comparing cheap. Starts out empty.
struct Bounds {
    static constexpr float Far = std::numeric_limits<float>::max();

    // The edges start inside out, so the first point included replaces all four: for x = 3,
    // min(Far, 3) and max(-Far, 3) both give 3.
    float left = Far;
    float bottom = Far;
    float right = -Far;
    float top = -Far;

    static Bounds of(const Rect& r) { return {r.minX(), r.minY(), r.maxX(), r.maxY()}; }
    static Bounds everything() { return {-Far, -Far, Far, Far}; }

    bool operator==(const Bounds&) const = default;

    void include(Vec2 point) { include(Bounds{point.x, point.y, point.x, point.y}); }

    void include(const Bounds& other) {
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }

    Bounds intersection(const Bounds& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom),
                std::min(right, other.right), std::min(top, other.top)};
    }

    // Boxes that merely touch, such as 0 to 10 and 10 to 20, do not overlap. The negated form
    // makes a NaN edge count as empty too.
    bool isEmpty() const { return !(left < right && bottom < top); }
    bool overlaps(const Bounds& other) const { return !intersection(other).isEmpty(); }
};

} // namespace engine
