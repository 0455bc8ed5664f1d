#pragma once

#include "picture/SvgLibrary.h"

namespace bake {

/// The element that an id means in `file`: the file's own, or else the library's. `file` may be
/// null. A null node when there is none.
pugi::xml_node findElement(const std::string& id, const SvgFile* file, const SvgLibrary& library);

/// Makes a drawing of a symbol or of a file's root, with just the definitions it needs spliced
/// in, so that it changes only when its picture does. Fails on a reference to an unknown id.
Drawing splice(pugi::xml_node element, const SvgFile* file, const SvgLibrary& library);

} // namespace bake
