#pragma once

#include <nlohmann/json_fwd.hpp>
#include <pugixml.hpp>

namespace bake {

/// The "body" entry that a symbol's `data-body` and `data-fixture` describe, in pixels from the
/// middle of the frame; null for a symbol without a body.
nlohmann::ordered_json readFrameBody(pugi::xml_node symbol);

} // namespace bake
