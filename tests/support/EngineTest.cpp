/*
 * Prepares the stage that engine tests run on, and gives them comparisons with a tolerance and
 * readable values in failure messages. Both forms of isNear pass their verdict to one template,
 * which prints the values through the PrintTo functions below.
 */
#include "support/EngineTest.h"

#include "engine/core/Text.h"

namespace support {
namespace {

template <class T>
testing::AssertionResult nearness(bool near, const T& actual, const T& wanted) {
    return testing::AssertionResult(near)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(wanted);
}

} // namespace

EngineTest::EngineTest(Graphics graphics, engine::Size pixels) : Stage(graphics, pixels) {
    useTestAssets();
}

testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 wanted, float tolerance) {
    // The tolerance is a straight distance that still passes when it is met exactly, not a limit
    // for each axis.
    return nearness(actual.distanceTo(wanted) <= tolerance, actual, wanted);
}

testing::AssertionResult isNear(engine::Color3 actual, engine::Color3 wanted, int tolerance) {
    // The channel that is furthest off decides: 255, 0, 0 against 253, 1, 0 differs by 2 and
    // passes with the default.
    const int difference = std::max({std::abs(actual.r - wanted.r), std::abs(actual.g - wanted.g),
                                     std::abs(actual.b - wanted.b)});
    return nearness(difference <= tolerance, actual, wanted);
}

} // namespace support

namespace engine {

// GoogleTest finds these by the argument's type, so they have to stay in the namespace of that
// type.
void PrintTo(const Vec2& point, std::ostream* out) {
    *out << format("(%g, %g)", point.x, point.y);
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << format("%g x %g", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

void PrintTo(const Color3& color, std::ostream* out) {
    *out << format("rgb(%d, %d, %d)", color.r, color.g, color.b);
}

void PrintTo(const Color4& color, std::ostream* out) {
    *out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

} // namespace engine
