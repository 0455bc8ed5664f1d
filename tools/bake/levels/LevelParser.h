#pragma once

#include "levels/Level.h"

#include <string_view>

namespace bake::levels {

/// Reads the source of level `number`, as docs/levels.md describes it. Throws `SourceError`, which
/// names the line, when it is malformed or breaks a rule that the game relies on.
Level parseLevel(std::string_view source, int number);

} // namespace bake::levels
