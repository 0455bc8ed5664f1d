/*
 * Puts small scenes on screen and checks what the renderer made of them: the colours of chosen
 * pixels, the number of draw calls and the number of vertices. Sprites and layers reach the
 * renderer through the scene, while Painter nodes call it directly from their draw function. Tests
 * then ask for a frame with colorAt, capture or drawFrame, so state set on a node beforehand shows
 * up in the next check. Positions are in points of a window 568 by 320 with y pointing up, whereas
 * rows of a Bitmap count from the top.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Random.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/View.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using support::pixelAt;

constexpr Color3 Red{255, 0, 0};
constexpr Color3 Green{0, 255, 0};
constexpr Color3 Blue{0, 0, 255};

/// Draws whatever its function does.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : paint_(std::move(paint)) {}
    // The node's own transform is ignored, so geometry is given in window points and does not move
    // with the node.
    void draw(Renderer& renderer, const Transform& /*toWorld*/) override { paint_(renderer); }

private:
    std::function<void(Renderer&)> paint_;
};

// Quads with a higher globalZ are drawn later, whatever the order of the calls.
void fill(Renderer& renderer, const Rect& rect, Color3 color, float globalZ = 0) {
    renderer.addQuad(Quad::fromRect(rect, {}, Color4::of(color)), {}, {}, globalZ);
}

class RendererTest : public support::GraphicsTest {
protected:
    // The frames must be registered before a test asks for a swatch by name.
    RendererTest() { SpriteFrameCache::instance().addFramesFromFile("swatches.plist"); }

    // Returns the node with its own type, so that a call such as setRotation can follow directly.
    template <class T>
    T* add(T* node, Vec2 position) {
        node->setPosition(position);
        scene().addChild(node);
        return node;
    }

    Renderer& renderer_ = Director::instance().renderer();
};

TEST_F(RendererTest, EveryImageFormatIsDrawnUprightAndBlendedOnce) {
    renderer_.setClearColor({0, 0, 0.5F, 1});
    add(Sprite::create("quarters.png"), {100, 100});
    add(Sprite::create("orange.jpg"), {200, 100});
    add(Sprite::createWithFrameName("swatch-glass.png"), {300, 100});

    EXPECT_EQ(colorAt({92, 104}), Red);
    EXPECT_EQ(colorAt({108, 104}), Green);
    EXPECT_EQ(colorAt({92, 96}), Blue);
    // White at half opacity over the half blue background gives 128 red and about 128 + 64 = 191
    // blue. Multiplying by alpha a second time would leave only 64 red.
    EXPECT_TRUE(isNear(colorAt({108, 96}), {128, 128, 191}));
    EXPECT_TRUE(isNear(colorAt({200, 100}), {0xf0, 0x80, 0x20}));
    EXPECT_TRUE(isNear(colorAt({300, 100}), {128, 128, 191}));
    EXPECT_TRUE(isNear(colorAt({117, 100}), {0, 0, 128}));
}

// The tint turns the orange (240, 128, 32) into (240, 128, 0), and opacity 64 scales that to about
// (60, 32, 0). Over grey 100, normal blending keeps three quarters of the background, 75, and adds
// the sprite: (135, 107, 75). Additive keeps the full 100 and gives (160, 132, 100), subtractive
// takes the sprite away and gives (40, 68, 100).
TEST_F(RendererTest, BlendFunctionsRespectTintAndOpacity) {
    scene().addChild(ColorLayer::create({100, 100, 100}));
    Sprite* sprite = add(Sprite::create("orange.jpg"), {50, 50});
    sprite->setColor({255, 255, 0});
    sprite->setOpacity(64);

    const std::pair<BlendFunc, Color3> cases[] = {{BlendFunc::Premultiplied, {135, 107, 75}},
                                                  {BlendFunc::StraightAlpha, {135, 107, 75}},
                                                  {BlendFunc::Additive, {160, 132, 100}},
                                                  {BlendFunc::Subtractive, {40, 68, 100}}};
    for (const auto& [blend, wanted] : cases) {
        sprite->setBlendFunc(blend);
        EXPECT_TRUE(isNear(colorAt({50, 50}), wanted));
    }
}

TEST_F(RendererTest, ThousandSpritesOfOneAtlasAreOneDrawCall) {
    for (int i = 0; i < 1000; ++i) {
        Sprite* sprite =
            Sprite::createWithFrameName(i % 2 ? "swatch-glass.png" : "swatch-white.png");
        // The centres lie inside the window, so no sprite is skipped as out of sight and the count
        // is exactly 1000 times 6 vertices.
        add(sprite, {Random::real(0, 568), Random::real(0, 320)})->setRotation(i);
    }
    EXPECT_EQ(drawFrame().drawCalls, 1);
    EXPECT_EQ(drawFrame().vertices, 6000);
}

// Sprites that follow each other use different images, so getting below 60 calls for 300 sprites
// takes more than joining neighbours. Where sprites overlap, their order must still survive, which
// the comparison with the unmerged picture proves.
TEST_F(RendererTest, MergingDrawCallsNeverChangesThePicture) {
    constexpr int Count = 300;
    for (int i = 0; i < Count; ++i) {
        Sprite* sprite = i % 3 == 0   ? Sprite::create("quarters.png")
                         : i % 3 == 1 ? Sprite::create("orange.jpg")
                                      : Sprite::createWithFrameName("swatch-framed.png");
        add(sprite, {Random::real(0, 568), Random::real(0, 320)})->setRotation(i);
    }
    const Bitmap merged = capture();
    EXPECT_LT(renderer_.statistics().drawCalls, Count / 5);

    // Nothing is merged across a custom command.
    for (Node* sprite : scene().children()) {
        // The painter is added to the sprite and not to the scene, so the list being walked does
        // not change. Its command separates this sprite from the next, which forces one call for
        // each of the 300.
        sprite->addChild(make<Painter>([](Renderer& r) { r.addCustomCommand([] {}); }));
    }
    EXPECT_TRUE(capture().bytes == merged.bytes);
    EXPECT_EQ(renderer_.statistics().drawCalls, Count);
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawn) {
    add(Sprite::create("quarters.png"), {100, 100});
    add(Sprite::create("orange.jpg"), {-100, 100});
    add(Sprite::create("orange.jpg"), {200, 100})->setOpacity(0);
    EXPECT_EQ(drawFrame().drawCalls, 1);

    // An opaque layer over the whole window makes the sprite below it needless, so the count stays
    // at 1. At opacity 254 the sprite shines through and is drawn again.
    ColorLayer* cover = add(ColorLayer::create(Green), {});
    EXPECT_EQ(drawFrame().drawCalls, 1);
    cover->setOpacity(254);
    EXPECT_EQ(drawFrame().drawCalls, 2);

    // Turned, its bounds still hold the window but it does not.
    cover->setOpacity(Opaque);
    cover->setAnchor(Center);
    cover->setPosition({284, 160});
    cover->setRotation(5);
    EXPECT_EQ(drawFrame().drawCalls, 2);
}

TEST_F(RendererTest, GlobalZOrdersAndClipsFollowTheirGeometry) {
    show(make<Painter>([](Renderer& renderer) {
        // Moved by (50, 50), this clip covers 50 to 150 both ways. The nested one starts at x =
        // 100, so red is left with x from 100 to 150 and y from 50 to 150.
        renderer.pushClip({{0, 0}, {100, 100}}, Transform::compose({50, 50}, 0, {1, 1}));
        renderer.pushClip({{100, 0}, {300, 300}}, {});
        fill(renderer, {{0, 0}, {568, 320}}, Red, 1);
        renderer.popClip();
        fill(renderer, {{0, 0}, {568, 320}}, Green);
        renderer.popClip();
        // Added last but drawn first because of its globalZ, and outside both clips, so it shows
        // wherever red and green were cut off.
        fill(renderer, {{0, 0}, {300, 320}}, Blue, -1);
    }));
    EXPECT_EQ(colorAt({149, 149}), Red);
    EXPECT_EQ(colorAt({99, 51}), Green);
    EXPECT_EQ(colorAt({151, 100}), Blue);
    EXPECT_EQ(colorAt({120, 49}), Blue);
}

TEST_F(RendererTest, ResizedFrameGetsBlackBarsAndReadsBackWithoutThem) {
    renderer_.setClearColor({0, 0, 1, 1});
    show(make<Painter>([](Renderer& renderer) {
        renderer.pushClip({{0, 0}, {100, 100}}, {});
        fill(renderer, {{-500, -500}, {1000, 1000}}, Red);
        renderer.popClip();
    }));
    // The frame is twice as wide as the window, which leaves (1136 - 568) / 2 = 284 pixels of bar
    // on either side.
    Director::instance().view()->setFrameSize({1136, 320});
    const Bitmap picture = capture();
    EXPECT_EQ(picture.width, 568);
    EXPECT_EQ(pixelAt(picture, 99, 319).rgb(), Red);
    EXPECT_EQ(pixelAt(picture, 100, 319).rgb(), Blue);

    // With the viewport widened to the entire frame, the bars are read back as well. Column 283 is
    // the last of the left bar and 852 = 284 + 568 the first of the right one.
    renderer_.beginFrame({{}, {1136, 320}}, {568, 320});
    const Bitmap& whole = renderer_.readPixels()->bitmap();
    EXPECT_EQ(pixelAt(whole, 283, 319).rgb(), Black);
    EXPECT_EQ(pixelAt(whole, 852, 0).rgb(), Black);
}

TEST_F(RendererTest, CommandAddedBetweenFramesRunsOnceAndSeesTheWholePicture) {
    show(ColorLayer::create(Green));
    std::vector<Color3> seen;
    // The huge globalZ puts the command behind all other drawing, so it reads the finished
    // picture.
    renderer_.addCustomCommand(
        [&] { seen.push_back(pixelAt(renderer_.readPixels()->bitmap(), 0, 0).rgb()); }, 1e30F);

    // A picture made meanwhile is no frame.
    Image* image = renderer_.renderToImage(20, 10, {200, 100}, [&] {
        fill(renderer_, {{0, 50}, {100, 50}}, Red);
    });
    EXPECT_EQ(pixelAt(image->bitmap(), 9, 4), Color4::of(Red));
    EXPECT_EQ(pixelAt(image->bitmap(), 9, 5), Color4::of(Black));
    EXPECT_TRUE(seen.empty());

    // Two frames are run, yet the command may leave only one entry.
    step(2);
    EXPECT_EQ(seen, std::vector{Green});
}

TEST_F(RendererTest, ExceptionsLeaveNothingBehindForTheNextFrame) {
    show(make<Painter>([](Renderer& renderer) {
        // If this clip outlived the exception, the green layer would be cut to a single point and
        // (300, 200) would not be green.
        renderer.pushClip({{0, 0}, {1, 1}}, {});
        throw std::runtime_error("half way");
    }));
    EXPECT_EQ(support::capturedLog().take("half way"), 1);

    renderer_.addCustomCommand([] { throw std::runtime_error("in a command"); });
    show(ColorLayer::create(Green));
    EXPECT_EQ(support::capturedLog().take("in a command"), 1);
    EXPECT_EQ(colorAt({300, 200}), Green);
}

// The panel spans 10 to 210 across and 10 to 110 up. With insets of 5, and 7 at the top, the inner
// area begins at 15 and ends at 210 - 5 = 205 and 110 - 7 = 103.
TEST_F(RendererTest, NineSliceKeepsItsBorders) {
    NineSliceSprite* panel = add(NineSliceSprite::create(), {10, 10});
    panel->setAnchor({});
    panel->setContentSize({200, 100});
    panel->setFrameNamed("swatch-framed.png");
    panel->setInsets({5, 7, 5, 5});

    for (const Vec2 border : {Vec2{13, 60}, {207, 60}, {100, 13}, {100, 105}}) {
        EXPECT_EQ(colorAt(border), Red);
    }
    for (const Vec2 inside : {Vec2{15, 15}, {205, 103}}) {
        EXPECT_EQ(colorAt(inside), Blue);
    }

    // Both side borders need 10 points but only 4 are there, so they have to shrink: the panel
    // ends at x = 14 and nothing sticks out.
    panel->setContentSize({4, 100});
    EXPECT_EQ(colorAt({13.5F, 60}), Red);
    EXPECT_EQ(colorAt({14.5F, 60}), Black);
}

TEST_F(RendererTest, DrawNodeFillsAndOutlines) {
    DrawNode* drawing = add(DrawNode::create(), {100, 100});
    const Vec2 corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    // The outline is centred on the edge, so a width of 4 reaches 2 points outwards: x = 99 is red
    // and x = 97 is not.
    drawing->drawPolygon(corners, {0, 1, 0, 0.5F}, 4, {1, 0, 0, 1});

    EXPECT_TRUE(isNear(colorAt({110, 130}), {0, 128, 0}));
    EXPECT_EQ(colorAt({99, 120}), Red);
    EXPECT_EQ(colorAt({97, 120}), Black);
    drawing->clear();
    EXPECT_EQ(colorAt({99, 120}), Black);
}

TEST_F(RendererTest, FadeGoesThroughItsColourToTheIncomingScene) {
    show(ColorLayer::create(Red));
    Scene* incoming = Scene::create();
    incoming->addChild(ColorLayer::create(Blue));
    show(FadeTransition::create(1, incoming));

    // Half the second fades out and half fades in: half red at 0.25, black at 0.5, half blue at
    // 0.75. At 1 the transition is over and the incoming scene runs by itself.
    for (const Color3 wanted : {Color3{128, 0, 0}, Black, {0, 0, 128}, Blue}) {
        advance(0.25F);
        EXPECT_TRUE(isNear(colorAt({5, 5}), wanted));
    }
    EXPECT_EQ(&scene(), incoming);
}

} // namespace
} // namespace engine
