/*
 * Stores typed entries in a single SQLite table. The typed getters and setters all go through get
 * and set, which run one statement each and carry the content as a `Value`, fallbacks included.
 */
#include "engine/files/KeyValueStore.h"

namespace engine {

KeyValueStore& KeyValueStore::instance() {
    // Never destroyed: other threads may still use it while the process ends.
    static auto* const store = new KeyValueStore;
    return *store;
}

// The value column has no declared type, so SQLite keeps each value in the type it was given.
KeyValueStore::KeyValueStore()
    : database_("preferences.sqlite",
                "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID") {}

bool KeyValueStore::getBool(std::string_view key, bool fallback) {
    return get(key, fallback).asBool();
}

int KeyValueStore::getInt(std::string_view key, int fallback) {
    return get(key, fallback).asInt();
}

float KeyValueStore::getFloat(std::string_view key, float fallback) {
    return get(key, fallback).asFloat();
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) {
    return get(key, std::string(fallback)).asString();
}

void KeyValueStore::atomically(const std::function<void()>& work) {
    database_.transaction([&work] {
        work();
        return true;
    });
}

Value KeyValueStore::get(std::string_view key, const Value& fallback) {
    const auto row = database_.run("SELECT value FROM entries WHERE key = ?", {std::string(key)});
    return row && !row->empty() ? row->front() : fallback;
}

void KeyValueStore::set(std::string_view key, const Value& value) {
    // The key is the primary key, so writing it again replaces the old row instead of adding a
    // second.
    database_.run("REPLACE INTO entries VALUES (?, ?)", {std::string(key), value});
}

} // namespace engine
