#pragma once

#include "engine/core/Color.h"

#include <nlohmann/json.hpp>

#include <array>
#include <initializer_list>
#include <stdexcept>

/// What the readers of JSON files share. Everything here throws on a value it cannot accept. Slow
/// to compile, so for those readers only.
namespace engine {

using Json = nlohmann::ordered_json;

/// Parses text that may hold comments.
Json parseJson(std::string_view text);

[[noreturn]] void reject(const std::string& reason);
std::string inQuotes(std::string_view name);

/// Rejects anything but an object with no other keys than these.
void expectKeys(const Json& object, std::initializer_list<std::string_view> keys);

/// The object under `key`; an empty one when the key is missing.
const Json& section(const Json& object, const char* key);

float readNumber(const Json& value);
float readNumber(const Json& object, const char* key, float fallback);
std::array<float, 2> readPair(const Json& value);
Color4 readHexColor(const Json& value);

/// Calls `read`, and puts `place` in front of what it complains about.
template <typename Read>
auto within(std::string_view place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        reject(inQuotes(place) + ": " + error.what());
    }
}

} // namespace engine
