#pragma once

#include "engine/files/Value.h"

#include <pugixml.hpp>

namespace bake {

/// The "body" entry that a symbol's `data-body` and `data-fixture` describe, in pixels from the
/// middle of the frame; none for a symbol without a body.
engine::Value readFrameBody(pugi::xml_node symbol);

} // namespace bake
