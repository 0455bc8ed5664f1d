#pragma once

#include "support/CapturedLog.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

// Every test, with a fixture or without, has a process, a `Sandbox` and a `CapturedLog` of its own.

namespace support {

/// A test on a `Stage` without graphics, which finds the test assets.
class EngineTest : public testing::Test, public Stage {
protected:
    explicit EngineTest(Graphics graphics = Graphics::None, engine::Size pixels = {1136, 640});
};

/// The same with real pixels.
class GraphicsTest : public EngineTest {
protected:
    explicit GraphicsTest(engine::Size pixels = {1136, 640})
        : EngineTest(Graphics::Offscreen, pixels) {}
};

// For EXPECT_TRUE, with both values in the message.
testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 wanted, float tolerance = 0.01F);
testing::AssertionResult isNear(engine::Color3 actual, engine::Color3 wanted, int tolerance = 2);

} // namespace support

namespace engine {

// How GoogleTest shows these in a failure.
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color3& color, std::ostream* out);
void PrintTo(const Color4& color, std::ostream* out);

} // namespace engine
