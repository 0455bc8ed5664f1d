#pragma once

#include <cstdint>

namespace engine {

constexpr std::uint8_t Opaque = 255;

/// Multiplies two channels that each stand for a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + Opaque / 2) / Opaque);
}

/// A tint; white changes nothing.
struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
    constexpr Color3 operator*(Color3 other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b)};
    }
};

constexpr Color3 White{255, 255, 255};
constexpr Color3 Black{0, 0, 0};

/// A colour with its opacity, in bytes.
struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = Opaque;

    static constexpr Color4 of(Color3 color, std::uint8_t opacity = Opaque) {
        return {color.r, color.g, color.b, opacity};
    }

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color4 operator*(Color4 other) const {
        return of(rgb() * other.rgb(), modulate(a, other.a));
    }
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr Color4 premultiplied() const { return of(rgb() * Color3{a, a, a}, a); }
};

/// A fraction from 0 to 1 as a channel; what lies outside is clamped, and NaN gives 0.
constexpr std::uint8_t toChannel(float fraction) {
    if (fraction >= 1) {
        return Opaque;
    }
    return fraction > 0 ? static_cast<std::uint8_t>(fraction * Opaque + 0.5F) : 0;
}

/// A colour with its opacity, in fractions from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color4F of(Color4 color) {
        return {color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F};
    }

    constexpr bool operator==(const Color4F&) const = default;
    constexpr Color4 toBytes() const {
        return {toChannel(r), toChannel(g), toChannel(b), toChannel(a)};
    }
};

} // namespace engine
