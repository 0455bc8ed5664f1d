#pragma once

#include "levels/Entries.h"
#include "levels/Level.h"

namespace bake::levels {

/// The sprite of a piece with its body, motion and animations.
ValueMap pieceEntry(const Piece& piece, std::string position);

/// The two marks between which a travelling piece shuttles; none for another piece.
ValueVector travelMarkEntries(const Piece& piece);

} // namespace bake::levels
