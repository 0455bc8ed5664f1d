#pragma once

#include "preview/ContactSheet.h"
#include "rigging/SkeletonSource.h"

namespace bake {

/// A row of poses for each animation and skin among `choices`, or for all where none is chosen.
/// A cross marks the skeleton's origin.
ContactSheet showFilmstrips(const SkeletonSource& source, const std::vector<std::string>& choices);

} // namespace bake
