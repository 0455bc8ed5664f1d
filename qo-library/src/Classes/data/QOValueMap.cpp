/*
 * Flattens a map into one string, with `describeValue` and `getDescription` calling each other to
 * descend into nested maps.
 */
#include "data/QOValueMap.h"

namespace qo {
namespace {

constexpr std::string_view HashKey = "hash";

std::string describeValue(const engine::Value& value) {
    switch (value.type()) {
    case engine::Value::Type::Integer:
    case engine::Value::Type::String:
        return value.asString();
    case engine::Value::Type::Map:
        return getDescription(value.asMap());
    default:
        // The key of such a value still appears in the description.
        return {};
    }
}

} // namespace

std::string getDescription(const engine::ValueMap& map) {
    std::string description;
    for (const auto& [key, value] : map) {
        if (key != HashKey) {
            // For example, {"a": 1, "b": {"c": 2}} gives "a1bc2".
            description += key + describeValue(value);
        }
    }
    return description;
}

} // namespace qo
