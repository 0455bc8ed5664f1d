#pragma once

#include "engine/core/Geometry.h"
#include "engine/files/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

class LHArray;
class LHDictionary;
class LHValue;

/// Paths, geometry, time and the printed problems of the level runtime.
namespace LHUtils {

/// "a/b/c.png" gives "c.png", and "a/b/" gives "b/".
std::string getLastPathComponent(std::string_view path);
/// The folder with its trailing slash; empty for a bare file name.
std::string removeLastPathComponent(std::string_view path);
/// Where the image lies for the device that has the suffix.
std::string getImagePathWithFilename(const std::string& fileName, const std::string& folder,
                                     const std::string& suffix);

/// A copy of the dictionary, its dictionaries and arrays copied in turn; empty for null.
engine::ValueMap Dictionary_To_ValueMap(const LHDictionary* dictionary);
/// The same for an array, which ends at its first missing element.
engine::ValueVector Array_To_ValueVector(const LHArray* array);

/// Where the segments a1-a2 and b1-b2 cross, their ends included, held by the release pool; null
/// for parallel ones.
LHValue* LHLinesIntersection(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2);
float LHPointLength(engine::Vec2 point);
engine::Vec2 LHPointNormalize(engine::Vec2 point);
engine::Vec2 LHPointScaled(engine::Vec2 point, float factor);
/// Touching edges overlap.
bool LHRectOverlapsRect(const engine::Rect& first, const engine::Rect& second);

/// The same direction from 0 up to, but not including, 360.
double LHNormalAbsoluteAngleDegrees(double degrees);
/// The angle at `progress` on the shorter way round from one angle to the other.
float blendAngles(float fromDegrees, float toDegrees, float progress);
/// Cuts toward zero and holds the result within 0 to 255.
std::uint8_t truncateToByte(float value);

/// The smaller and the larger of two numbers by one comparison: where it fails, as with a NaN,
/// `fmin` gives the first and `fmax` the second, unlike `std::fmin` and `std::fmax`. They live in
/// this namespace because the C library has both names already.
float fmin(float first, float second);
float fmax(float first, float second);

float LHRandomFloat(float low, float high);
/// The wall clock.
std::uint64_t LHMillisecondNow();
/// How much of a duration has passed on the wall clock, from 0 to 1; all of one that takes no time.
float progressSince(std::uint64_t startMilliseconds, float durationMilliseconds);

/// Prints, on standard output and as it stands, a problem that makes a level, or a file that it
/// names, unusable. Its text carries its own line breaks.
void printError(std::string_view text);
/// The same for a problem that loading goes on from.
void printWarning(std::string_view text);

} // namespace LHUtils

/// The point of a cubic Bézier curve at `t`, from 0 to 1.
engine::Vec2 LHPointOnCurve(engine::Vec2 start, engine::Vec2 control1, engine::Vec2 control2,
                            engine::Vec2 end, float t);

std::string stringFromInt(int number);
