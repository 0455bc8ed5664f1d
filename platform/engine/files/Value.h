#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;

using ValueVector = std::vector<Value>;

/// Yields its entries in the byte order of their keys.
using ValueMap = std::map<std::string, Value, std::less<>>;

/// One value of a property list. Its content never changes, so copies share their containers and
/// are cheap. The conversions never fail: a value of an unsuitable kind gives 0, false or empty.
class Value {
public:
    enum class Type { None, Boolean, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool value) : content_(value) {}
    Value(int value) : content_(value) {}
    Value(double value) : content_(value) {}
    Value(const char* value) : content_(std::string(value)) {}
    Value(std::string value) : content_(std::move(value)) {}
    Value(ValueVector values);
    Value(ValueMap values);

    Type type() const { return static_cast<Type>(content_.index()); }
    bool isNone() const { return type() == Type::None; }

    /// Booleans, numbers and strings convert into each other. A string is true unless it is empty,
    /// "0" or "false"; a real is cut toward zero and held within the range of an int.
    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;

    /// The references are valid as long as this value or a copy of it lives.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The entry of a map value; none when the key is missing or this is no map.
    const Value& operator[](std::string_view key) const;

    /// Equal in type and content.
    bool operator==(const Value& other) const;

private:
    using SharedVector = std::shared_ptr<const ValueVector>;
    using SharedMap = std::shared_ptr<const ValueMap>;

    /// In the order of `Type`.
    std::variant<std::monostate, bool, int, double, std::string, SharedVector, SharedMap> content_;
};

/// The entry under the key; none when it is missing.
const Value& valueAt(const ValueMap& map, std::string_view key);

} // namespace engine
