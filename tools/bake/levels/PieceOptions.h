#pragma once

#include "levels/Level.h"
#include "levels/Statement.h"

namespace bake::levels {

/// Applies the options that every solid piece takes: its body, surface, group and motion.
/// `origin` is the point that the source placed it by, about which it is turned and swings.
void applyOptions(Statement& statement, Piece& piece, Vec2 origin);

} // namespace bake::levels
