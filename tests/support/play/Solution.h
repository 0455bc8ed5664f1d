#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace support {

struct PlannedTap {
    /// Seconds of physics since the level began.
    float time = 0;
    /// The identifier of the node to tap, wherever it is by then.
    std::string target;
    /// From the node's middle.
    engine::Vec2 offset;
};

/// The way to win that a level's source records.
struct Solution {
    std::string idea;
    /// In order of time.
    std::vector<PlannedTap> taps;

    /// Empty, with an error line, when the level has not been baked.
    static Solution of(int level);
};

} // namespace support
