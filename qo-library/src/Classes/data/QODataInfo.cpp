/*
 * Connects the typed templates of `DataInfo` to the key-value store, with one read and one write
 * overload for each kind of value it keeps. The type of the fallback or value alone selects the
 * store's accessor.
 */
#include "data/QODataInfo.h"

#include "engine/files/KeyValueStore.h"

namespace qo::detail {

using engine::KeyValueStore;

// Callers should pass an exact type: a string literal would choose this overload, since a pointer
// converts to `bool` before `std::string`.
bool readStored(const char* key, bool fallback) {
    return KeyValueStore::instance().getBool(key, fallback);
}

void writeStored(const char* key, bool value) {
    KeyValueStore::instance().setBool(key, value);
}

int readStored(const char* key, int fallback) {
    return KeyValueStore::instance().getInt(key, fallback);
}

void writeStored(const char* key, int value) {
    KeyValueStore::instance().setInt(key, value);
}

float readStored(const char* key, float fallback) {
    return KeyValueStore::instance().getFloat(key, fallback);
}

void writeStored(const char* key, float value) {
    KeyValueStore::instance().setFloat(key, value);
}

std::string readStored(const char* key, const std::string& fallback) {
    return KeyValueStore::instance().getString(key, fallback);
}

void writeStored(const char* key, const std::string& value) {
    KeyValueStore::instance().setString(key, value);
}

} // namespace qo::detail
