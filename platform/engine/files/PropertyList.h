#pragma once

#include "engine/files/Value.h"

#include <string>
#include <string_view>

namespace engine {

/// The root value of an XML property list found through the search paths. A missing or malformed
/// file gives one log line and the none value, whose `asMap` and `asVector` are empty.
Value readPropertyList(std::string_view fileName);

/// The same for a text in memory; `source` names it in the log line.
Value parsePropertyList(std::string_view xml, std::string_view source);

/// The XML text of a property list, for `FileSystem::write`. None values are left out.
std::string formatPropertyList(const Value& root);

} // namespace engine
