#pragma once

#include "core/Files.h"

namespace bake {

/// A PNG that shows one source to its artist: filmstrips of a skeleton, a contact sheet of the
/// symbols in an SVG file or folder, or a whole image. `choices` name skins and animations to show.
std::string preview(const Path& source, const std::vector<std::string>& choices);

} // namespace bake
