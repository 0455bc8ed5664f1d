/*
 * Converts between XML property lists and `Value` trees. Reading loads the text into a pugixml
 * document and descends through readValue, which calls itself by way of readArray and
 * readDictionary; Malformed, thrown at any depth, ends the whole parse in parsePropertyList, so no
 * partial tree is returned. Writing mirrors this with appendValue, which builds a document that is
 * then saved as text.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

/// Far more than any level needs, and far less than would overflow the stack.
constexpr int MaxDepth = 128;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Value readValue(pugi::xml_node element, int depth);

double readNumber(pugi::xml_node element) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::string_view text = element.child_value();
    // For blank text both searches find nothing: the first cut then takes everything, and the
    // second adds 1 to npos, which wraps to a length of 0. The empty rest fails below as a bad
    // number. From " 12 " the cuts leave "12".
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // All of the text must be used up, so "12px" is refused. The last test is needed because
    // from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        throw Malformed("bad number \"" + std::string(text) + "\"");
    }
    return number;
}

/// The node itself or its next sibling that is an element.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

ValueVector readArray(pugi::xml_node array, int depth) {
    ValueVector values;
    for (auto item = elementFrom(array.first_child()); item;
         item = elementFrom(item.next_sibling())) {
        values.push_back(readValue(item, depth + 1));
    }
    return values;
}

ValueMap readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap values;
    for (auto key = elementFrom(dictionary.first_child()); key;) {
        // Each round takes two elements, a key and its value, and then moves on past the value. A
        // last key without a value is malformed.
        const pugi::xml_node item = elementFrom(key.next_sibling());
        if (std::string_view(key.name()) != "key" || !item) {
            throw Malformed("keys and values do not alternate");
        }
        // When a key is repeated, the last value wins.
        values.insert_or_assign(key.child_value(), readValue(item, depth + 1));
        key = elementFrom(item.next_sibling());
    }
    return values;
}

Value readValue(pugi::xml_node element, int depth) {
    // The root is at depth 0, so values down to depth 128 are accepted. The check comes before any
    // descent, which bounds the recursion.
    if (depth > MaxDepth) {
        throw Malformed("nested too deeply");
    }
    const std::string_view kind = element.name();
    // Data and dates stay the text they are in the file; nothing is decoded.
    if (kind == "string" || kind == "data" || kind == "date") {
        return element.child_value();
    }
    if (kind == "real") {
        return readNumber(element);
    }
    if (kind == "integer") {
        // Goes through `Value` for its clamping: "3.9" becomes 3, and "1e12" becomes 2147483647
        // instead of overflowing.
        return Value(readNumber(element)).asInt();
    }
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    if (kind == "dict") {
        return readDictionary(element, depth);
    }
    if (kind == "array") {
        return readArray(element, depth);
    }
    throw Malformed("expected a value, found <" + std::string(kind) + ">");
}

void appendText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

void appendValue(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
    case Value::Type::None:
        break;
    case Value::Type::Boolean:
        // A boolean is written as an element whose name is its value, and asString gives exactly
        // that name.
        parent.append_child(value.asString().c_str());
        break;
    case Value::Type::Integer:
        appendText(parent, "integer", value.asString());
        break;
    case Value::Type::Real:
        appendText(parent, "real", value.asString());
        break;
    case Value::Type::String:
        appendText(parent, "string", value.asString());
        break;
    case Value::Type::Vector: {
        const pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asVector()) {
            appendValue(array, item);
        }
        break;
    }
    case Value::Type::Map: {
        const pugi::xml_node dictionary = parent.append_child("dict");
        for (const auto& [key, item] : value.asMap()) {
            // The check comes before the key is written, because a key without a value would break
            // the alternation that readDictionary demands.
            if (!item.isNone()) {
                appendText(dictionary, "key", key);
                appendValue(dictionary, item);
            }
        }
        break;
    }
    }
}

} // namespace

Value readPropertyList(std::string_view fileName) {
    const auto xml = FileSystem::instance().read(fileName);
    return xml ? parsePropertyList(*xml, fileName) : Value();
}

Value parsePropertyList(std::string_view xml, std::string_view source) {
    try {
        pugi::xml_document document;
        // The extra flag keeps whitespace that is the only content of an element, so a string of
        // blanks survives. Blanks between elements are still dropped.
        const pugi::xml_parse_result parsed = document.load_buffer(
            xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!parsed) {
            throw Malformed(parsed.description());
        }
        // A missing or empty plist needs no check: pugixml passes null nodes along, and readValue
        // throws on one because its name matches no kind.
        return readValue(elementFrom(document.child("plist").first_child()), 0);
    } catch (const Malformed& fault) {
        log::error("files", std::string(source) + " is no valid property list: " + fault.what());
        return {};
    }
}

std::string formatPropertyList(const Value& root) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    appendValue(list, root);

    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

} // namespace engine
