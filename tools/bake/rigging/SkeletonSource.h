#pragma once

#include "kinds/Kinds.h"

namespace bake {

/// A skeleton as the game reads it, and what its atlas is made from.
struct SkeletonSource {
    std::string json;
    std::vector<Drawing> symbols;
    double density = StandardDensity;
    std::size_t fewestPages = 1;
};

/// Merges in the rigs that the file includes, spells out its skins, and checks the result with
/// the game's own reader.
SkeletonSource loadSkeleton(const Path& file, const Sources& sources);

} // namespace bake
