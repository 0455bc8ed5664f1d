/*
 * Checks a skeleton node as the engine runs it: how playback advances and ends, what wrong names
 * and files lead to, and what appears on screen. The tests build the same "signal" skeleton and,
 * where time or drawing matters, put it into the running scene. Those of the first suite look at
 * state and log, while those of the second read back the colour of drawn pixels. A time scale
 * changes how fast an animation runs but not the duration it reports.
 */
#include "skeleton/SkeletonAnimation.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::capturedLog;
using support::isNear;
using enum SkeletonAnimation::Repeat;

constexpr Color3 Red{255, 0, 0};
constexpr Color3 Green{0, 255, 0};
constexpr Color3 Blue{0, 0, 255};

// The scale can be chosen per test because the node's size in units does not depend on it.
SkeletonAnimation* createSignal(float scale = 0.25F) {
    return SkeletonAnimation::create("signal.json", "signal.atlas", scale);
}

using SkeletonAnimationTest = support::EngineTest;
using SkeletonLookTest = support::GraphicsTest;

TEST_F(SkeletonAnimationTest, EndListenerFiresOnceAndOnlyForWhatPlayedToItsEnd) {
    SkeletonAnimation* signal = shown(createSignal());
    int ends = 0;
    signal->setAnimation("nod", Once);
    advance(0.4F);
    signal->setEndListener([&] { ++ends; });
    signal->setAnimation("raise", Once);
    // From here 0.45 seconds move "raise" to 0.9 of its duration of 1, and 0.1 more bring it to
    // 1.1, past the end.
    signal->setTimeScale(2);
    EXPECT_EQ(signal->animationDuration(), 1);
    advance(0.45F);
    EXPECT_EQ(ends, 0) << "the replaced animation would have ended by now";
    advance(0.1F);
    EXPECT_EQ(ends, 1);
    // Resting on the last pose must not call the listener again, and neither must a loop that runs
    // through.
    advance(2);
    signal->setAnimation("nod", Loop);
    advance(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(SkeletonAnimationTest, EndListenerMayCarryOnOrRemoveTheNode) {
    // A weak pointer leaves the scene as the sole owner, so removal from the parent destroys the
    // node.
    const WeakPtr<SkeletonAnimation> signal = shown(createSignal());
    signal->setAnimation("nod", Once);
    signal->setEndListener([&] {
        // The listener replaces itself while it is running, so the node must not destroy the
        // function it is in the middle of calling.
        signal->setEndListener([&] { signal->removeFromParent(); });
        signal->setAnimation("raise", Once);
    });
    advance(1);
    ASSERT_TRUE(signal);
    EXPECT_EQ(signal->animationName(), "raise");
    // The second listener removes the node during its own update, after which the node must not be
    // touched again.
    advance(1);
    EXPECT_FALSE(signal);
}

TEST_F(SkeletonAnimationTest, AdvancesOnlyWhileOnStageAndNotPaused) {
    // An owning pointer, because the node has to survive its removal from the parent.
    const RefPtr<SkeletonAnimation> signal = shown(createSignal());
    // With no animation set there is nothing that could be fresh. After setAnimation the node
    // counts as fresh until its first advance, which shows whether a step has reached it.
    EXPECT_FALSE(signal->isAnimationFresh());
    signal->setAnimation("nod", Loop);
    signal->pause();
    step();
    signal->resume();
    // The node is no longer paused at this point, so being off the stage is the one thing that
    // holds it back.
    signal->removeFromParent();
    step();
    EXPECT_TRUE(signal->isAnimationFresh());
    scene().addChild(signal);
    step();
    EXPECT_FALSE(signal->isAnimationFresh());
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedAndChangeNothing) {
    SkeletonAnimation* signal = createSignal(0.1875F);
    EXPECT_EQ(signal->skeletonSize(), (Size{200, 180})) << "in units, whatever the scale";
    signal->setAnimation("nod", Loop);
    EXPECT_FALSE(signal->setAnimation("dance", Once));
    EXPECT_FALSE(signal->setSkin("mauve"));
    EXPECT_EQ(signal->animationName(), "nod");
    EXPECT_EQ(signal->skinName(), "red");
    // One line for the animation and one for the skin, each naming the skeleton's file.
    EXPECT_EQ(capturedLog().take("signal.json"), 2);
}

TEST_F(SkeletonAnimationTest, BadFilesGiveOneLineAndNull) {
    // Builds an atlas with one page and one region. The region refers to its page by index, so "1"
    // points past the end of the list.
    const auto atlas = [](const std::string& page, const std::string& regionPage) {
        return R"({"pages": [")" + page + R"("], "regions": {"a": {"page": )" + regionPage +
               R"(, "pixels": [0, 0, 1, 1], "box": [0, 0, 1, 1]}}})";
    };
    support::writeFile("good.json", R"({"slots": {"a": {}}})");
    support::writeFile("cut.json", R"({"slots": {"a")");
    support::writeFile("deep.json", std::string(100'000, '[') + std::string(100'000, ']'));
    support::writeFile("far.atlas", atlas("a.png", "1"));
    support::writeFile("pageless.atlas", atlas("gone.png", "0"));

    // The skeleton is read before the atlas, so with both missing it alone is blamed. The good
    // skeleton fails with signal.atlas because its slot "a" has no region there, and a missing
    // page is blamed on the image itself.
    const struct {
        const char* skeleton;
        const char* atlas;
        const char* blamed;
    } cases[] = {
        {"gone.json", "gone.atlas", "gone.json"},      {"cut.json", "signal.atlas", "cut.json"},
        {"deep.json", "signal.atlas", "deep.json"},    {"good.json", "gone.atlas", "gone.atlas"},
        {"good.json", "signal.atlas", "signal.atlas"}, {"good.json", "far.atlas", "far.atlas"},
        {"good.json", "pageless.atlas", "gone.png"},
    };
    for (const auto& [skeletonFile, atlasFile, blamed] : cases) {
        EXPECT_EQ(SkeletonAnimation::create(skeletonFile, atlasFile, 1), nullptr) << blamed;
        EXPECT_EQ(capturedLog().take(blamed), 1) << blamed;
    }
}

TEST_F(SkeletonLookTest, ShowsItsSkinPoseMirrorAndTint) {
    SkeletonAnimation* signal = shown(createSignal(0.5F));
    signal->setPosition({200, 100});
    EXPECT_TRUE(isNear(colorAt({200, 110}), White));
    EXPECT_TRUE(isNear(colorAt({275, 185}), Red));
    EXPECT_TRUE(isNear(colorAt({275, 175}), Blue));

    signal->setSkin("green");
    signal->setFlippedX(true);
    // The mirror runs through the node's position at x 200, so what was 75 to the right is now 75
    // to the left, at 125.
    EXPECT_TRUE(isNear(colorAt({125, 185}), Green));

    signal->setFlippedX(false);
    signal->setAnimation("raise", Once);
    advance(3);
    EXPECT_TRUE(isNear(colorAt({195, 255}), Green)) << "stays on its last pose";

    signal->setColor({255, 0, 255});
    signal->setOpacity(128);
    // White multiplied by the tint leaves red and blue, and an opacity of 128 brings both down to
    // 128.
    EXPECT_TRUE(isNear(colorAt({200, 110}), {128, 0, 128}));
}

TEST_F(SkeletonLookTest, SharesThePreloadedPagesAndOutlivesTheirEviction) {
    const RefPtr<Texture> page = TextureCache::instance().addImage("signal2.png");
    shown(createSignal())->setPosition({200, 100});
    TextureCache::instance().clear();
    // Had the skeleton loaded a page of its own, the count would be 1. The skeleton's reference
    // keeps the texture usable after the cache has let go of it.
    EXPECT_EQ(page->referenceCount(), 2U) << "this test and the skeleton";
    EXPECT_TRUE(isNear(colorAt({200, 110}), White));
    EXPECT_TRUE(isNear(colorAt({230, 143}), Red));
}

} // namespace
} // namespace engine
