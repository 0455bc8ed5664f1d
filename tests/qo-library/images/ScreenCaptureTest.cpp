/*
 * Tests capturing the drawn screen, as an image in pixels and as a blurred sprite in points. The
 * two halves of the scene differ in colour, so a capture that is upside down, too early or not
 * blurred gives the wrong colour at the sampled places.
 */
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "images/QOScreenCapture.h"
#include "support/EngineTest.h"

namespace qo {
namespace {

using support::isNear;

constexpr engine::Color3 Red{255, 0, 0};
constexpr engine::Color3 Blue{0, 0, 255};

/// Red above blue.
class ScreenCapture : public support::GraphicsTest {
protected:
    ScreenCapture() {
        auto* top = engine::ColorLayer::create(Red);
        top->setPositionY(160);
        // The high global Z has this layer drawn late, so a capture taken before the frame is
        // finished would show blue here.
        top->setGlobalZ(1000);
        scene().addChild(engine::ColorLayer::create(Blue));
        scene().addChild(top);
    }
};

TEST_F(ScreenCapture, HandsOverTheFinishedFrameOnce) {
    int calls = 0;
    captureScreenInPixels([&](engine::Image* image) {
        ++calls;
        EXPECT_EQ(image->width(), 1136);
        // Row 0 of the image is the top of the screen, whereas node positions count from the
        // bottom.
        EXPECT_EQ(support::pixelAt(image->bitmap(), 0, 0).rgb(), Red);
        EXPECT_EQ(support::pixelAt(image->bitmap(), 1135, 639).rgb(), Blue);
    });
    EXPECT_EQ(calls, 0);
    drawFrame();
    drawFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenCapture, TheBlurredBackdropIsUprightAndSoft) {
    engine::Sprite* backdrop = captureBlurredScreenInPoints(0.25F, 3, 1);
    // A quarter of 568 by 320 points is 142 by 80. Scaling by 4 below makes it fill the screen
    // again.
    EXPECT_EQ(backdrop->contentSize(), (engine::Size{142, 80}));
    backdrop->setScale(4);
    backdrop->setNormalizedPosition(engine::Center);
    show(backdrop);

    EXPECT_TRUE(isNear(colorAt({1, 319}), Red, 4));
    EXPECT_TRUE(isNear(colorAt({567, 140}), Blue, 4));
    // On the border the colours mix evenly, 255 / 2 = 127. Six points higher is one and a half
    // pixels of the small picture, still within the radius of 3, so some blue remains.
    EXPECT_TRUE(isNear(colorAt({284, 160}), {127, 0, 127}, 8));
    EXPECT_TRUE(isNear(colorAt({284, 166}), {214, 0, 41}, 8));
}

} // namespace
} // namespace qo
