#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>

/// Values written as text in asset files. Each takes the whole text or gives nothing.
namespace engine {

/// A finite decimal number, in any locale.
std::optional<float> parseNumber(std::string_view text);

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color4> parseColor(std::string_view text);

} // namespace engine
