#pragma once

#include "levels/Entries.h"
#include "levels/Level.h"

/// What makes a level look alive and has no bearing on its puzzle.
namespace bake::levels {

/// The "background" layer of the season, with its water or ice.
Value backgroundEntry(const std::string& season);
/// The "foreground" layer, which the game fills with foliage.
Value foregroundEntry();

/// The idle animations of an animal or a food, and an animal's burning.
ValueVector matcherAnimations(const Piece& matcher);
/// The bees round a pot of honey.
ValueVector beeEntries(const Piece& honey);

} // namespace bake::levels
