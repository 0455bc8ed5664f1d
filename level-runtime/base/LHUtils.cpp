/*
 * Holds the small helpers that the level code shares: path splitting, deep copies of values,
 * geometry and angles, wall-clock progress and printing. They keep no state of their own, so they
 * can be called in any order. The two copying functions and `copyOf` call one another to follow
 * nested content, and `progressSince` rests on `LHMillisecondNow`.
 */
#include "base/LHUtils.h"

#include "base/LHDictionary.h"
#include "base/LHValue.h"
#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

using namespace engine;

namespace LHUtils {
namespace {

constexpr std::string_view LogTag = "Level";
constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;

/// In double precision, where the products of floats are exact.
double cross(Vec2 first, Vec2 second) {
    return static_cast<double>(first.x) * second.y - static_cast<double>(first.y) * second.x;
}

// Containers go to the public function for their type, which calls this again for each element, so
// nesting is followed to any depth.
Value copyOf(const Value& value) {
    switch (value.type()) {
    case Value::Type::Map: {
        const LHDictionary dictionary(value);
        return Dictionary_To_ValueMap(&dictionary);
    }
    case Value::Type::Vector: {
        const LHArray array(value);
        return Array_To_ValueVector(&array);
    }
    default:
        return value;
    }
}

} // namespace

std::string getLastPathComponent(std::string_view path) {
    // One trailing slash is left out of the search only. The result is cut from the whole path, so
    // a folder keeps its slash, and "/" alone comes back unchanged.
    const std::string_view searched = path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
    const std::size_t slash = searched.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string removeLastPathComponent(std::string_view path) {
    // The last component is always the tail of the path, so lengths are enough: "a/b/c.png" has 9
    // characters, less 5 for "c.png", which leaves "a/b/".
    return std::string(path.substr(0, path.size() - getLastPathComponent(path).size()));
}

std::string getImagePathWithFilename(const std::string& fileName, const std::string& folder,
                                     const std::string& suffix) {
    // The suffix joins the folder's name, not the file's: "ui", "-hd" and "a.png" give
    // "ui-hd/a.png".
    return folder + suffix + "/" + fileName;
}

ValueMap Dictionary_To_ValueMap(const LHDictionary* dictionary) {
    ValueMap copy;
    if (!dictionary) {
        return copy;
    }
    for (const auto& [key, value] : dictionary->value().asMap()) {
        copy.emplace(key, copyOf(value));
    }
    return copy;
}

ValueVector Array_To_ValueVector(const LHArray* array) {
    ValueVector copy;
    if (!array) {
        return copy;
    }
    for (const Value& value : array->value().asVector()) {
        if (value.isNone()) {
            break;
        }
        copy.push_back(copyOf(value));
    }
    return copy;
}

LHValue* LHLinesIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    // The test is on fractions of the segments and not on the coordinates of the crossing, which
    // rounding would push out of the flat box of a horizontal or vertical segment.
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const double determinant = cross(a, b);
    // Zero for parallel segments, even overlapping ones, and for a segment without length. Leaving
    // here also keeps the divisions below from dividing by zero.
    if (determinant == 0) {
        return nullptr;
    }
    // Solves a1 + alongA * a = b1 + alongB * b. For (0,0)-(4,0) and (1,-1)-(1,3) the determinant
    // is 16 and both fractions are 4 / 16 = 0.25, which gives the point (1,0).
    const double alongA = cross(b1 - a1, b) / determinant;
    const double alongB = cross(b1 - a1, a) / determinant;
    if (alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1) {
        return LHValue::create(mix(a1, a2, static_cast<float>(alongA)));
    }
    return nullptr;
}

float LHPointLength(Vec2 point) {
    return point.length();
}

Vec2 LHPointNormalize(Vec2 point) {
    return point.normalized();
}

Vec2 LHPointScaled(Vec2 point, float factor) {
    return point * factor;
}

bool LHRectOverlapsRect(const Rect& first, const Rect& second) {
    return first.intersects(second);
}

float fmin(float first, float second) {
    return first > second ? second : first;
}

float fmax(float first, float second) {
    return first > second ? first : second;
}

double LHNormalAbsoluteAngleDegrees(double degrees) {
    // `std::fmod` keeps the sign of its first argument: -90 stays -90 and becomes 270 below, while
    // 720 gives 0.
    const double remainder = std::fmod(degrees, FullTurn);
    return remainder < 0 ? remainder + FullTurn : remainder;
}

float blendAngles(float fromDegrees, float toDegrees, float progress) {
    const float difference = std::fmod(toDegrees - fromDegrees, FullTurn);
    // The difference lies between -360 and 360, so adding 540 makes it positive before the second
    // remainder. From 350 to 10 it is -340, then 200, then a turn of 20, so half way gives 360;
    // the result is not wrapped. A difference of exactly 180 turns by -180.
    const float turn = std::fmod(difference + (FullTurn + HalfTurn), FullTurn) - HalfTurn;
    return fromDegrees + progress * turn;
}

std::uint8_t truncateToByte(float value) {
    // The comparison sends a NaN to 0 along with negative numbers. The cap must come before the
    // cast, as converting a float that is too large for the byte is undefined.
    return value > 0 ? static_cast<std::uint8_t>(std::min<float>(value, Opaque)) : 0;
}

float LHRandomFloat(float low, float high) {
    return mix(low, high, Random::real());
}

std::uint64_t LHMillisecondNow() {
    const auto sinceEpoch = Clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

float progressSince(std::uint64_t startMilliseconds, float durationMilliseconds) {
    if (durationMilliseconds <= 0) {
        return 1;
    }
    // The unsigned difference wraps when the clock has been set back behind the start. Read as
    // signed it is negative, say -100, and the clamp turns it into 0.
    const auto elapsed = static_cast<std::int64_t>(LHMillisecondNow() - startMilliseconds);
    return std::clamp(static_cast<float>(elapsed) / durationMilliseconds, 0.0F, 1.0F);
}

void printError(std::string_view text) {
    log::print(log::Level::Error, LogTag, text);
}

void printWarning(std::string_view text) {
    log::print(log::Level::Warning, LogTag, text);
}

} // namespace LHUtils

Vec2 LHPointOnCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    // The four weights sum to 1. At `t` 0.5 they are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 only the
    // start or the end counts.
    const float rest = 1 - t;
    return start * (rest * rest * rest) + control1 * (3 * t * rest * rest) +
           control2 * (3 * t * t * rest) + end * (t * t * t);
}

std::string stringFromInt(int number) {
    return std::to_string(number);
}
