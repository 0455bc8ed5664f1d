#pragma once

#include "picture/Bitmap.h"

#include <string>

namespace bake {

/// Pixels a point, unless a source asks for another density.
inline constexpr double StandardDensity = 2;

/// Starts the inputs of every recipe that draws. Raise it when unchanged sources are to give
/// other files.
inline constexpr const char* PictureRevision = "pictures 1";

/// In points, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// A picture that needs no other file: its SVG holds all it refers to, and nothing else.
struct Drawing {
    std::string name;
    Box box;
    std::string svg;
    /// Multiplies the density at which an atlas holds it.
    int detail = 1;

    Bitmap render(double density) const;
};

} // namespace bake
