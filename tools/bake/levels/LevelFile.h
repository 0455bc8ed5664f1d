#pragma once

#include "engine/files/Value.h"
#include "levels/Level.h"

namespace bake::levels {

/// The property list that the game loads.
engine::Value levelFile(const Level& level);

/// The property list that the level checker replays: `idea`, and `taps` with `time`, `target` (the
/// identifier of a node) and the offset `x`, `y`.
engine::Value solutionFile(const Level& level);

} // namespace bake::levels
