/*
 * Wraps pugixml and number parsing so that bad input throws instead of giving a partial result.
 */
#include "core/Xml.h"

#include <algorithm>
#include <sstream>

namespace bake {

pugi::xml_document parseXml(std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        fail("line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::vector<double> parseNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<double> numbers;
    for (double number = 0; words >> number;) {
        numbers.push_back(number);
    }
    // Reading stops at the end or at the first word that is no number. "1,2 3" reaches the end, "1
    // x" does not and fails, and an empty text gives an empty list.
    if (!words.eof()) {
        fail("\"" + text + "\" is not a list of numbers");
    }
    return numbers;
}

} // namespace bake
