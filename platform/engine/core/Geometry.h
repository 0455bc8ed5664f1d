#pragma once

#include <cmath>

namespace engine {

constexpr float Pi = 3.14159265358979323846F;

constexpr float toRadians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / Pi);
}

/// A point or a displacement; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction at length 1; the zero vector stays zero.
    Vec2 normalized() const;
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

/// The anchor, or normalised position, of the middle.
constexpr Vec2 Center{0.5F, 0.5F};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 pointAt(Vec2 fraction) const {
        return {width * fraction.x, height * fraction.y};
    }
    constexpr Vec2 center() const { return pointAt(Center); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    /// The common part; it has no area when the two do not meet.
    Rect intersection(const Rect& other) const;
};

/// An affine map of the plane: a point (x, y) goes to `xAxis * x + yAxis * y + origin`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform compose(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The smallest upright rectangle round the mapped one.
    Rect boundsOf(const Rect& rect) const;

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    /// A map that flattens the plane has no inverse; the result is then not finite, and so lies
    /// inside no rectangle.
    Transform inverse() const;
};

/// The value at `progress` on the way from `from` (0) to `to` (1); exact at both ends.
template <class T>
constexpr T mix(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

} // namespace engine
