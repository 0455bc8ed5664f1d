/*
 * Parses an SVG source once and walks its tree in document order, so that later lookups by id are
 * map searches and the symbols keep the order of the file. The index holds handles into the parsed
 * document, not copies, which is why the two belong to one object.
 */
#include "picture/SvgFile.h"

namespace bake {

SvgFile::SvgFile(const Path& path) : path_(path), document_(parseXml(readFile(path))) {
    index(root());
}

pugi::xml_node SvgFile::find(const std::string& id) const {
    const auto found = elementsById_.find(id);
    return found == elementsById_.end() ? pugi::xml_node() : found->second;
}

void SvgFile::index(pugi::xml_node element) {
    if (const std::string id = element.attribute("id").value(); !id.empty()) {
        if (!elementsById_.emplace(id, element).second) {
            fail("two elements have the id \"" + id + '"');
        }
        // Tested only for elements with an id, so a symbol without one is not listed.
        if (isSymbol(element)) {
            symbols_.push_back(element);
        }
    }
    for (const pugi::xml_node child : element.children()) {
        index(child);
    }
}

bool isSymbol(pugi::xml_node element) {
    return std::string_view(element.name()) == "symbol";
}

Box viewBoxOf(pugi::xml_node element) {
    const std::vector<double> numbers = parseNumbers(element.attribute("viewBox").value());
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
        // The message names the element by its id, or by its tag if it has none.
        fail(std::string("\"") + element.attribute("id").as_string(element.name()) +
             "\" needs a viewBox of x, y, width and height");
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace bake
