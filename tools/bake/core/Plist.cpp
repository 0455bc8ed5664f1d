/*
 * Turns JSON values into an XML property list by walking them recursively and adding one element
 * for each value. The ordered JSON type keeps the entries of a dictionary in the order in which
 * they were added.
 */
#include "core/Plist.h"

#include "core/Xml.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace bake {
namespace {

void appendValue(pugi::xml_node parent, const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        pugi::xml_node dictionary = parent.append_child("dict");
        // A property list pairs a key with its value only by position, so each value must directly
        // follow its key.
        for (const auto& [key, entry] : value.items()) {
            dictionary.append_child("key").text() = key.c_str();
            appendValue(dictionary, entry);
        }
    } else if (value.is_array()) {
        const pugi::xml_node array = parent.append_child("array");
        for (const auto& element : value) {
            appendValue(array, element);
        }
    } else if (value.is_boolean()) {
        parent.append_child(value.get<bool>() ? "true" : "false");
    } else if (value.is_number()) {
        // The JSON type decides, not the value: 3 becomes an integer, but 3.0 becomes a real.
        const char* const type = value.is_number_integer() ? "integer" : "real";
        parent.append_child(type).text() = value.dump().c_str();
    } else {
        parent.append_child("string").text() = value.get<std::string>().c_str();
    }
}

} // namespace

std::string toPlist(const nlohmann::ordered_json& value) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendValue(plist, value);
    std::ostringstream text;
    document.save(text, " ");
    return std::move(text).str();
}

// Streams write six significant digits by default: 3 and 0.5 give "{3,0.5}", while 1234.567 is
// shortened to 1234.57.
std::string plistPair(double first, double second) {
    std::ostringstream text;
    text << '{' << first << ',' << second << '}';
    return std::move(text).str();
}

} // namespace bake
