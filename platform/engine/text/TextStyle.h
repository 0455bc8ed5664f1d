#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// A line round the outside of the letters; there is none at width 0. Lengths are points.
struct TextOutline {
    Color4 color = Color4::of(Black);
    float width = 0;
};

/// A copy of the outlined letters behind them; there is none while its colour is transparent.
struct TextShadow {
    Color4 color = Color4::of(Black, 0);
    Vec2 offset = {};
    /// The width of its soft edge.
    float blur = 0;
};

/// How a text is broken into lines and placed. Lengths are points.
struct TextFormat {
    float fontSize = 16;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// The box that the text fills. On a side that is 0 the box is as large as the text.
    Size dimensions = {};
    /// Where lines wrap when the box has no width; 0 is nowhere.
    float wrapWidth = 0;
    /// Whether a text too long for its box is first set smaller, and only then cut short.
    bool shrinksToFit = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Center;
};

} // namespace engine
