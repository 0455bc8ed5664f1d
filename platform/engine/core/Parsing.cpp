/*
 * Converts asset text to numbers and colours, and rejects input with anything left over after the
 * value.
 */
#include "engine/core/Parsing.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<float> parseNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text such as "1.5x" stops short of the end. Empty text does stop at the end, so only the
    // error code reveals it.
    if (stop != end || error != std::errc() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<Color4> parseColor(std::string_view text) {
    const bool hasOpacity = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') ||
        !(hasOpacity || text.size() == std::string_view("#rrggbb").size())) {
        return std::nullopt;
    }
    const char* const end = text.data() + text.size();
    std::uint32_t digits = 0;
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits move up to make room for the opacity: 0x112233 becomes 0x11223300 before `Opaque`
    // is merged in.
    const std::uint32_t rgba = hasOpacity ? digits : digits << 8 | Opaque;
    const auto channel = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color4{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace engine
