#pragma once

#include "levels/Level.h"

namespace bake::levels {

constexpr int LevelCount = 144;

/// "spring", "autumn", "winter" or "summer".
std::string seasonOf(int number);

/// Throws `SourceError` when the level breaks a rule that the game relies on, or uses a mechanic
/// before the dozen that teaches it.
void checkRules(const Level& level, int number);

} // namespace bake::levels
