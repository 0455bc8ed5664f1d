#pragma once

#include "core/Files.h"

#include <pugixml.hpp>

namespace bake {

/// Fails with the line of the first syntax error.
pugi::xml_document parseXml(std::string_view text);

/// The node as text, without any indentation added.
std::string toText(pugi::xml_node node);

/// The numbers in an attribute's value, set apart by spaces or commas.
std::vector<double> parseNumbers(std::string text);

} // namespace bake
