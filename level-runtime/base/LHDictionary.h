#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/files/Value.h"

#include <string>
#include <string_view>
#include <vector>

class LHDictionary;

/// A typed view of an array of a level file; see `LHDictionary`.
class LHArray {
public:
    LHArray() = default;
    LHArray(engine::Value value) : value_(std::move(value)) {}

    const engine::Value& value() const { return value_; }
    std::size_t size() const { return value_.asVector().size(); }
    /// Empty when the index is out of range.
    std::string stringAtIndex(std::size_t index) const;

    std::vector<std::string> strings() const;
    std::vector<engine::Vec2> points() const;
    std::vector<LHArray> arrays() const;
    std::vector<LHDictionary> dictionaries() const;

private:
    engine::Value value_;
};

/// A typed view of a dictionary of a level file. Copies are cheap and share their content.
///
/// No reader fails: what is missing, of the wrong type, malformed or beyond `MaxMagnitude` reads as
/// 0, false or empty. So every number that a level hands to the runtime is finite.
class LHDictionary {
public:
    static constexpr double MaxMagnitude = 1e6;

    LHDictionary() = default;
    LHDictionary(engine::Value value) : value_(std::move(value)) {}

    const engine::Value& value() const { return value_; }
    /// False for the view of a missing value, or of one that is no dictionary.
    bool exists() const { return value_.type() == engine::Value::Type::Map; }
    bool has(std::string_view key) const { return !value_[key].isNone(); }
    /// In byte order.
    std::vector<std::string> keys() const;

    bool boolForKey(std::string_view key) const { return value_[key].asBool(); }
    int intForKey(std::string_view key) const { return value_[key].asInt(); }
    float floatForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key) const { return value_[key].asString(); }
    /// "{x,y}"
    static engine::Vec2 pointFromString(const std::string& text);
    engine::Vec2 pointForKey(std::string_view key) const;
    /// The same with its y, which runs downwards in level files, turned upwards.
    engine::Vec2 upwardPointForKey(std::string_view key) const;
    /// "{w,h}"
    engine::Size sizeForKey(std::string_view key) const;
    /// "{{x,y},{w,h}}"
    engine::Rect rectForKey(std::string_view key) const;
    /// "{{r,g},{b,a}}" in fractions of 1; the alpha is ignored.
    engine::Color3 colorForKey(std::string_view key) const;
    /// The same with this dictionary's "alpha", from 0 to 255.
    engine::Color4 colorWithAlphaForKey(std::string_view key) const;
    LHDictionary dictForKey(std::string_view key) const { return value_[key]; }
    LHArray arrayForKey(std::string_view key) const { return value_[key]; }

private:
    engine::Value value_;
};
