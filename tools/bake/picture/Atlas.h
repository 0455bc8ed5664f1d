#pragma once

#include "picture/Drawing.h"

#include <vector>

namespace bake {

/// Where a drawing lies on a page, in pixels from the top left.
struct Placement {
    std::size_t page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    std::vector<Bitmap> pages;
    std::vector<Placement> placements; ///< One for each drawing, in their order.
};

/// Renders the drawings onto as few pages as hold them, but no fewer than `fewestPages`.
Atlas packAtlas(const std::vector<Drawing>& drawings, double density, std::size_t fewestPages = 1);

} // namespace bake
