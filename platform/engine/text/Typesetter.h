#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

struct PlacedGlyph {
    unsigned index;
    /// The start of its baseline, in points from the lower left corner of the text's box.
    Vec2 position;
};

struct TypesetText {
    std::vector<PlacedGlyph> glyphs;
    /// Below the format's when the text had to shrink.
    float fontSize = 0;
    Size size;
};

/// Breaks a UTF-8 text into lines and places its glyphs. The first line is shown even in a box that
/// is too low for it.
TypesetText typeset(std::string_view text, Font& font, const TextFormat& format);

} // namespace engine
