/*
 * Implements a variant whose conversions fall back to a neutral result instead of failing. Numeric
 * conversions go through asDouble, and asInt and asBool build on it. Vectors and maps sit behind
 * shared pointers to constant containers, so a copy shares them, while comparison looks at their
 * content.
 */
#include "engine/files/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// The number at the start of the text, whatever the locale; 0 when there is none.
double leadingNumber(std::string_view text) {
    // The plus sign is skipped here because from_chars does not accept one: " +12px" gives 12.
    // Text without a number, or with one out of range such as "1e999", leaves the 0 set below.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

/// The shortest text that reads back as the same number.
std::string realText(double number) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

} // namespace

Value::Value(ValueVector values)
    : content_(std::make_shared<const ValueVector>(std::move(values))) {}

Value::Value(ValueMap values) : content_(std::make_shared<const ValueMap>(std::move(values))) {}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&content_)) {
        // Text is judged as text, not as a number: "abc" is true although its number is 0.
        return !text->empty() && *text != "0" && *text != "false";
    }
    return asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    const double number = asDouble();
    // Clamping would let NaN through, and casting it to int is undefined. Other numbers are
    // clamped before the cast: 3e9 gives 2147483647, and -2.7 gives -2.
    if (std::isnan(number)) {
        return 0;
    }
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Value::asDouble() const {
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(content_) ? 1 : 0;
    case Type::Integer:
        return std::get<int>(content_);
    case Type::Real:
        return std::get<double>(content_);
    case Type::String:
        return leadingNumber(std::get<std::string>(content_));
    default:
        return 0;
    }
}

std::string Value::asString() const {
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(content_) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<int>(content_));
    case Type::Real:
        return realText(std::get<double>(content_));
    case Type::String:
        return std::get<std::string>(content_);
    default:
        return {};
    }
}

const ValueVector& Value::asVector() const {
    static const ValueVector Empty;
    const auto* values = std::get_if<SharedVector>(&content_);
    // The pointer is tested too, because a moved-from value keeps its type but holds a null
    // pointer.
    return values && *values ? **values : Empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap Empty;
    const auto* values = std::get_if<SharedMap>(&content_);
    return values && *values ? **values : Empty;
}

const Value& Value::operator[](std::string_view key) const {
    // A lookup in a value that is no map gives none, so lookups can be chained without checking
    // each step.
    return valueAt(asMap(), key);
}

bool Value::operator==(const Value& other) const {
    if (type() != other.type()) {
        return false;
    }
    switch (type()) {
    // The variant's own comparison would compare the shared pointers, making equal containers
    // differ unless they were the same object.
    case Type::Vector:
        return asVector() == other.asVector();
    case Type::Map:
        return asMap() == other.asMap();
    default:
        return content_ == other.content_;
    }
}

const Value& valueAt(const ValueMap& map, std::string_view key) {
    static const Value None;
    const auto entry = map.find(key);
    return entry == map.end() ? None : entry->second;
}

} // namespace engine
