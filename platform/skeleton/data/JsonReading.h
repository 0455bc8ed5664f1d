#pragma once

#include "skeleton/data/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>

/// What the readers of skeleton files share. Everything here throws on a value it cannot accept.
namespace engine::skeleton {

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
std::array<float, 3> readColor(const Json& value);

/// The place of a region's name in `regions`, which gains it if it is new; `None` for null.
Index readRegion(const Json& value, std::vector<std::string>& regions);

template <typename Named>
Index requireIndex(const std::vector<Named>& items, const std::string& name, const char* kind) {
    const Index index = indexOf(items, name);
    if (index == None) {
        reject(std::string("no ") + kind + " is named " + inQuotes(name));
    }
    return index;
}

/// Calls `read`, and puts `place` in front of what it complains about.
template <typename Read>
auto within(std::string_view place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        reject(inQuotes(place) + ": " + error.what());
    }
}

} // namespace engine::skeleton
