#pragma once

#include "engine/files/Value.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace qo {

/// The entry under `key`, or under the path of keys through nested maps, as an `int` or a
/// `ValueMap`; 0 or empty when a key is missing.
template <class T, class... Keys>
T getValue(const engine::ValueMap& map, std::string_view key, const Keys&... furtherKeys) {
    const engine::Value& value = engine::valueAt(map, key);
    if constexpr (sizeof...(Keys) > 0) {
        return getValue<T>(value.asMap(), furtherKeys...);
    } else if constexpr (std::is_same_v<T, int>) {
        return value.asInt();
    } else {
        return value.asMap();
    }
}

/// The entry under `key`, or `Default` when it is missing: `getValue<int, -1>(map, "score")`.
template <class T, T Default, int = 0>
T getValue(const engine::ValueMap& map, std::string_view key) {
    return map.contains(key) ? getValue<T>(map, key) : Default;
}

/// One canonical text of a map, for hashing: each key, in byte order, followed by its value.
/// Entries named "hash" are left out at every depth, and only integers, strings and maps have a
/// text. Stored hashes depend on this form.
std::string getDescription(const engine::ValueMap& map);

} // namespace qo
