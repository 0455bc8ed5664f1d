#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace bake {

/// The XML property list of the same structure. Null has no counterpart and fails.
std::string toPlist(const nlohmann::ordered_json& value);

/// A point or a size as property lists write it: "{x,y}".
std::string plistPair(double first, double second);

} // namespace bake
