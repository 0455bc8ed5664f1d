/*
 * Does the arithmetic for vectors, rectangles and affine transforms. A transform is held as the
 * images of the two unit axes plus an origin, and the methods here work on those directly.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Vec2 Vec2::normalized() const {
    const float magnitude = length();
    // A zero vector has no direction and stays zero instead of turning into NaN.
    return magnitude > 0 ? *this / magnitude : Vec2{};
}

bool Rect::contains(Vec2 point) const {
    // All four edges belong to the rectangle, and `intersects` likewise counts rectangles that
    // merely touch.
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Clamped so that rectangles that lie apart give a size of 0 and never a negative one.
    return {low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}};
}

Transform Transform::compose(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // Scales first, then turns, then moves. At 90 degrees the x axis becomes (0, -1), which is
    // clockwise where y points up.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Turning or mirroring can send a side to the negative. A 4 by 2 rectangle turned by 90
    // degrees has sides (0, -4) and (2, 0), so its low corner lies at (0, -4) from the mapped
    // origin and its size is 2 by 4.
    const Vec2 toLowCorner{std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
                           std::min(across.y, 0.0F) + std::min(up.y, 0.0F)};
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.origin) + toLowCorner, size};
}

Transform Transform::inverse() const {
    // Must not be 0, as it is when a scale is 0: such a transform has no inverse.
    const float determinant = xAxis.cross(yAxis);
    Transform result{
        Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the new axes in place, since it sends the old origin through them so that it maps back
    // to zero.
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace engine
