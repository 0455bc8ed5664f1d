#pragma once

#include "engine/files/Json.h"
#include "layout/Blueprint.h"

namespace layout {

/// Parses a typed property into the blueprint's settings, in place of an earlier value. Throws on
/// an unknown name and on a value of the wrong kind.
void parseProperty(std::string_view name, const engine::Json& value, Blueprint& blueprint);

} // namespace layout
