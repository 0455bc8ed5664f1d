#pragma once

#include "support/QONonCopyable.h"
#include "support/QOToString.h"

#include <string>
#include <type_traits>
#include <utility>

namespace qo {

/// The type under which the key-value store keeps a `T`: `bool`, `int`, `float` or `std::string`.
/// An enumeration is an `int` unless its header specialises this:
/// `template <> struct qo::StoredAs<Side> { using Type = bool; };`
template <class T>
struct StoredAs {
    using Type = std::conditional_t<std::is_enum_v<T>, int, T>;
};

namespace detail {

bool readStored(const char* key, bool fallback);
int readStored(const char* key, int fallback);
float readStored(const char* key, float fallback);
std::string readStored(const char* key, const std::string& fallback);

void writeStored(const char* key, bool value);
void writeStored(const char* key, int value);
void writeStored(const char* key, float value);
void writeStored(const char* key, const std::string& value);

/// The suffix of a key with arguments: "___" and the text of each, unescaped.
template <class... Args>
std::string createKey(const Args&... args) {
    return (std::string() + ... + toString("___", args));
}

class DataInfoBase : private NonCopyable {
public:
    const std::string& getKey() const { return key_; }

protected:
    explicit DataInfoBase(std::string key) : key_(std::move(key)) {}

private:
    std::string key_;
};

} // namespace detail

/// The value that the key-value store holds under `key`, or `fallback` when it holds none.
template <class T>
T getInfoHelper(const char* key, const T& fallback) {
    using Stored = typename StoredAs<T>::Type;
    return static_cast<T>(detail::readStored(key, static_cast<Stored>(fallback)));
}

/// Stores the value under `key`; it is on disk when the call returns.
template <class T>
void setInfoHelper(const char* key, const T& value) {
    detail::writeStored(key, static_cast<typename StoredAs<T>::Type>(value));
}

/// A typed value that outlasts the process, or with key arguments `Args` a family of them:
/// `DataInfo<int, int> Played("Played", 0)` keeps `Played.get(7)` under "Played___7".
/// The object holds only the key and the default; every call goes to the key-value store.
template <class T, class... Args>
class DataInfo : public detail::DataInfoBase {
public:
    explicit DataInfo(std::string key, T defaultValue = T())
        : DataInfoBase(std::move(key)), default_(std::move(defaultValue)) {}

    T get(const Args&... args) const { return getInfoHelper<T>(join(args...).c_str(), default_); }

    void set(const T& value, const Args&... args) const {
        setInfoHelper<T>(join(args...).c_str(), value);
    }

    /// One member of the family as a value of its own, with the same default.
    DataInfo<T> at(const Args&... args) const { return DataInfo<T>(join(args...), default_); }

    void add(T amount) const { set(get() + amount); }

    /// Stores one more and returns what was stored before.
    T operator++(int) const {
        const T previous = get();
        set(previous + 1);
        return previous;
    }

private:
    std::string join(const Args&... args) const { return getKey() + detail::createKey(args...); }

    T default_;
};

} // namespace qo
