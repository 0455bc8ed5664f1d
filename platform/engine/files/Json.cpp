/*
 * Parses JSON text and converts its values, throwing on whatever does not fit. Parse errors and
 * rejections all derive from std::exception, so a reader can wrap its steps in `within`, and each
 * level adds its place to the message on the way out.
 */
#include "engine/files/Json.h"

#include "engine/core/Parsing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double LargestNumber = 1e6;
constexpr int DeepestNesting = 32;

} // namespace

Json parseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // The depth is the number of enclosing arrays and objects: a value inside 32 of them
        // passes, one inside 33 is rejected while the text is still being parsed.
        if (depth > DeepestNesting) {
            reject("values are nested too deeply");
        }
        return true;
    };
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void reject(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::string inQuotes(std::string_view name) {
    return '"' + std::string(name) + '"';
}

void expectKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) {
        reject("expected an object");
    }
    for (const auto& entry : object.items()) {
        if (std::ranges::find(keys, entry.key()) == keys.end()) {
            reject("unknown key " + inQuotes(entry.key()));
        }
    }
}

const Json& section(const Json& object, const char* key) {
    // Static, so that the returned reference outlives the call. A key that is present but null
    // does not count as missing and is rejected.
    static const Json Empty = Json::object();
    const Json& value = object.contains(key) ? object.at(key) : Empty;
    if (!value.is_object()) {
        reject(inQuotes(key) + " is not an object");
    }
    return value;
}

float readNumber(const Json& value) {
    if (!value.is_number() || std::abs(value.get<double>()) > LargestNumber) {
        reject("expected a number, found " + value.dump());
    }
    return value.get<float>();
}

float readNumber(const Json& object, const char* key, float fallback) {
    return object.contains(key) ? readNumber(object.at(key)) : fallback;
}

std::array<float, 2> readPair(const Json& value) {
    if (!value.is_array() || value.size() != 2) {
        reject("expected two numbers, found " + value.dump());
    }
    return {readNumber(value[0]), readNumber(value[1])};
}

Color4 readHexColor(const Json& value) {
    // The type is checked first because get would throw its own, less helpful error for a value
    // that is no string.
    const auto color = value.is_string() ? parseColor(value.get<std::string>()) : std::nullopt;
    if (!color) {
        reject("expected " + inQuotes("#rrggbb") + ", found " + value.dump());
    }
    return *color;
}

} // namespace engine
