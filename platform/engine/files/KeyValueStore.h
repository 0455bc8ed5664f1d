#pragma once

#include "engine/files/Database.h"

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the process. Safe on any thread.
///
/// Every write is stored before it returns, so there is nothing to flush. A missing entry reads as
/// the fallback; one written as another type is converted as `Value` converts.
class KeyValueStore {
public:
    static KeyValueStore& instance();

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Runs reads and writes that belong together: other threads wait meanwhile, and a crash keeps
    /// all of the writes or none. Not to be nested.
    void atomically(const std::function<void()>& work);

private:
    KeyValueStore();

    Value get(std::string_view key, const Value& fallback);
    void set(std::string_view key, const Value& value);

    Database database_;
};

} // namespace engine
