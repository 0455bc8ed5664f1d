#include "skeleton/data/JsonReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::skeleton {
namespace {

constexpr double LargestNumber = 1e6;
constexpr int DeepestNesting = 16;

} // namespace

Json parseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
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

std::array<float, 3> readColor(const Json& value) {
    constexpr std::string_view Form = "#rrggbb";
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    const char* const end = text.data() + text.size();
    unsigned rgb = 0;
    if (text.size() != Form.size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        reject("expected " + inQuotes(Form) + ", found " + value.dump());
    }
    return {(rgb >> 16) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f};
}

Index readRegion(const Json& value, std::vector<std::string>& regions) {
    if (value.is_null()) {
        return None;
    }
    const auto name = value.get<std::string>();
    const Index index = std::ranges::find(regions, name) - regions.begin();
    if (index == regions.size()) {
        regions.push_back(name);
    }
    return index;
}

} // namespace engine::skeleton
