/*
 * Finds a level's piece by name, searching in order, and reports an unknown name as an error in
 * the source.
 */
#include "levels/Level.h"

#include "levels/Statement.h"

#include <algorithm>

namespace bake::levels {

const Piece& Level::piece(const std::string& name) const {
    const auto found = std::ranges::find(pieces, name, &Piece::name);
    if (found == pieces.end()) {
        throw SourceError("no piece above is named \"" + name + "\"");
    }
    return *found;
}

} // namespace bake::levels
