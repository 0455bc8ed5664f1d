/*
 * Turns the loosely typed values of a level file into numbers, points, rectangles, colours and
 * lists. Points, sizes, rectangles and colours are stored as text, and their readers all end in
 * `parse`, which matches the text against a pattern and gives zeros when it does not fit. The size
 * and colour readers build on the point and rectangle readers and only rearrange their numbers.
 */
#include "base/LHDictionary.h"

#include "base/LHUtils.h"

#include <array>
#include <charconv>
#include <cmath>

using namespace engine;

namespace {

// A NaN fails every comparison, so it is refused here along with infinities and large numbers such
// as 2e6.
bool isInRange(double number) {
    return std::abs(number) <= LHDictionary::MaxMagnitude;
}

/// Reads a text of the form `pattern`, in which each # stands for a number; all zero for any other.
std::array<float, 4> parse(const Value& value, std::string_view pattern) {
    const std::string text = value.asString();
    const char* next = text.c_str();
    const char* const end = next + text.size();
    std::array<float, 4> numbers{};
    std::size_t count = 0;
    // Spaces are skipped before each pattern character, so "{ 3, 4 }" reads like "{3,4}". The zero
    // that ends the text matches nothing in a pattern, which stops the loop on text that is too
    // short. What follows the last pattern character is not looked at.
    for (const char expected : pattern) {
        while (*next == ' ') {
            ++next;
        }
        if (expected == '#') {
            double number = 0;
            const auto [rest, error] = std::from_chars(next, end, number);
            if (error != std::errc() || !isInRange(number)) {
                // One bad number discards those already read: "{5,x}" gives 0 and 0, not 5 and 0.
                return {};
            }
            // The array has four places, so a pattern may hold at most four #.
            numbers[count++] = static_cast<float>(number);
            next = rest;
        } else if (*next++ != expected) {
            return {};
        }
    }
    return numbers;
}

Vec2 toPoint(const Value& value) {
    const auto numbers = parse(value, "{#,#}");
    return {numbers[0], numbers[1]};
}

template <class Item, class Convert>
std::vector<Item> convertEach(const Value& array, Convert convert) {
    std::vector<Item> items;
    items.reserve(array.asVector().size());
    for (const Value& item : array.asVector()) {
        items.push_back(convert(item));
    }
    return items;
}

} // namespace

std::string LHArray::stringAtIndex(std::size_t index) const {
    return index < size() ? value_.asVector()[index].asString() : std::string();
}

std::vector<std::string> LHArray::strings() const {
    return convertEach<std::string>(value_, [](const Value& item) { return item.asString(); });
}

std::vector<Vec2> LHArray::points() const {
    return convertEach<Vec2>(value_, toPoint);
}

std::vector<LHArray> LHArray::arrays() const {
    return {value_.asVector().begin(), value_.asVector().end()};
}

std::vector<LHDictionary> LHArray::dictionaries() const {
    return {value_.asVector().begin(), value_.asVector().end()};
}

std::vector<std::string> LHDictionary::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : value_.asMap()) {
        keys.push_back(entry.first);
    }
    return keys;
}

float LHDictionary::floatForKey(std::string_view key) const {
    const double number = value_[key].asDouble();
    // The range is tested before the conversion, because a double beyond the range of float has no
    // defined float value.
    return isInRange(number) ? static_cast<float>(number) : 0;
}

Vec2 LHDictionary::pointFromString(const std::string& text) {
    return toPoint(text);
}

Vec2 LHDictionary::pointForKey(std::string_view key) const {
    return toPoint(value_[key]);
}

Vec2 LHDictionary::upwardPointForKey(std::string_view key) const {
    const Vec2 point = pointForKey(key);
    return {point.x, -point.y};
}

Size LHDictionary::sizeForKey(std::string_view key) const {
    const Vec2 pair = pointForKey(key);
    return {pair.x, pair.y};
}

Rect LHDictionary::rectForKey(std::string_view key) const {
    const auto [x, y, width, height] = parse(value_[key], "{{#,#},{#,#}}");
    return {{x, y}, {width, height}};
}

Color3 LHDictionary::colorForKey(std::string_view key) const {
    // The colour has the text form of a rectangle, so red and green arrive as the origin and blue
    // as the width. A fraction of 0.5 becomes 127.5 and is cut to 127.
    const Rect parts = rectForKey(key);
    const auto channel = [](float fraction) { return LHUtils::truncateToByte(fraction * Opaque); };
    return {channel(parts.origin.x), channel(parts.origin.y), channel(parts.size.width)};
}

Color4 LHDictionary::colorWithAlphaForKey(std::string_view key) const {
    // The alpha has a fixed key of its own, so all colours of one dictionary share it. Without
    // that key it is 0.
    return Color4::of(colorForKey(key), LHUtils::truncateToByte(floatForKey("alpha")));
}
