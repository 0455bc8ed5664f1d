#pragma once

#include <cstdint>

namespace engine {

/// The values are OpenGL's, which is how particle files give them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor = 0x301,
    SourceAlpha = 0x302,
    OneMinusSourceAlpha = 0x303,
    DestinationAlpha = 0x304,
    OneMinusDestinationAlpha = 0x305,
    DestinationColor = 0x306,
    OneMinusDestinationColor = 0x307,
};

enum class BlendEquation : std::uint16_t { Add = 0x8006, ReverseSubtract = 0x800B };

/// How drawn pixels are mixed with those behind them. Whatever the renderer draws is already
/// multiplied by its alpha, so as the source factor `One` and `SourceAlpha` mean the same.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;
    BlendEquation equation = BlendEquation::Add;

    bool operator==(const BlendFunc&) const = default;

    static const BlendFunc Premultiplied;
    static const BlendFunc StraightAlpha;
    static const BlendFunc Additive;
    /// Takes the drawn colour, times its alpha, away from what is behind.
    static const BlendFunc Subtractive;
};

inline constexpr BlendFunc BlendFunc::Premultiplied{};
inline constexpr BlendFunc BlendFunc::StraightAlpha{BlendFactor::SourceAlpha};
inline constexpr BlendFunc BlendFunc::Additive{BlendFactor::SourceAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::Subtractive{BlendFactor::SourceAlpha, BlendFactor::One,
                                                  BlendEquation::ReverseSubtract};

} // namespace engine
