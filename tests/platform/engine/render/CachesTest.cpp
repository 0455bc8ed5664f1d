/*
 * Checks how textures and sprite frames enter the shared caches, under which names they are found,
 * and how long they live after removal. Sprites hold their texture themselves, so eviction from
 * the cache and destruction are separate events. Asynchronous loads answer through a callback
 * during a later step, and the tests evict or clear in between. Bad input is expected to give null
 * or false and one log line.
 */
#include "engine/files/PropertyList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

using support::capturedLog;

class CachesTest : public support::EngineTest {
protected:
    TextureCache& textures_ = TextureCache::instance();
    SpriteFrameCache& frames_ = SpriteFrameCache::instance();
};

TEST_F(CachesTest, AllNamesOfAFileGiveOneTexture) {
    EXPECT_EQ(textures_.find("quarters.png"), nullptr);
    Texture* texture = textures_.addImage("quarters.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->contentSize(), (Size{32, 16}));
    // The bare name, the full path and, below, the path without its "hd" folder must all lead to
    // one cache entry.
    EXPECT_EQ(textures_.addImage("images/hd/quarters.png"), texture);

    textures_.remove("images/quarters.png");
    EXPECT_EQ(textures_.find("quarters.png"), nullptr);
}

TEST_F(CachesTest, PictureIsFoundUnderItsUrl) {
    // The double slash and the ".." would be altered if the address were tidied like a file path.
    const std::string url = "https://example.org//a/../friend.png";
    Texture* texture = textures_.addImage(*Image::create(Bitmap::blank(4, 2)), url);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(textures_.find(url), texture);
}

TEST_F(CachesTest, SpriteKeepsItsEvictedTextureAndNoLonger) {
    RefPtr<Sprite> sprite = Sprite::create("quarters.png");
    const WeakPtr<Texture> texture = sprite->texture();
    textures_.remove(texture);
    // A frame passes so that a release put off until later would show; the sprite's reference
    // keeps the texture alive.
    step();
    EXPECT_NE(texture.get(), nullptr);

    EXPECT_TRUE(sprite->setImage("orange.jpg"));
    EXPECT_EQ(sprite->contentSize(), (Size{15, 10}));
    // The new image takes away the last reference, so the old texture goes at once, without
    // another step.
    EXPECT_EQ(texture.get(), nullptr);
}

TEST_F(CachesTest, BadImageGivesOneLineAndNull) {
    support::writeFile("broken.png", "not a picture");
    for (const char* name : {"missing.png", "broken.png"}) {
        EXPECT_EQ(Sprite::create(name), nullptr);
        EXPECT_EQ(capturedLog().take(name), 1);

        std::vector<Texture*> results;
        textures_.addImageAsync(name, [&](Texture* texture) { results.push_back(texture); });
        // The second step would reveal a callback that is called twice.
        step(2);
        EXPECT_EQ(results, std::vector<Texture*>{nullptr});
        // The failure is not remembered: asking again tries again and reports again.
        EXPECT_EQ(capturedLog().take(name), 1);
    }
}

TEST_F(CachesTest, AsynchronousLoadsCompleteLaterOnTheEngineThread) {
    std::vector<Texture*> results;
    const auto load = [&] {
        textures_.addImageAsync("quarters.png",
                                [&, caller = std::this_thread::get_id()](Texture* t) {
                                    EXPECT_EQ(std::this_thread::get_id(), caller);
                                    results.push_back(t);
                                });
    };
    load();
    // A second request made before the first is done gets its own callback but the same texture.
    load();
    EXPECT_TRUE(results.empty());
    step();
    Texture* texture = textures_.find("quarters.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(results, std::vector(2, texture));

    // A cached texture is promised when it is asked for, even if it is evicted meanwhile.
    load();
    textures_.remove(texture);
    EXPECT_EQ(results.size(), 2U);
    step();
    // The earlier results are not null, so this holds only if the evicted texture itself is
    // delivered and is back in the cache.
    EXPECT_EQ(results, std::vector(3, textures_.find("quarters.png")));

    load();
    // Clearing drops the pending request: its callback is not called, and the count stays at 3.
    textures_.clear();
    step();
    EXPECT_EQ(results.size(), 3U);
}

TEST_F(CachesTest, FramesComeAndGoWithTheirSheet) {
    ASSERT_TRUE(frames_.addFramesFromFile("swatches.plist"));
    EXPECT_EQ(Sprite::createWithFrameName("swatch-glass.png")->contentSize(), (Size{20, 10}));

    // Removing the frames of another texture must leave this sheet's frames alone.
    frames_.removeFramesOf(textures_.addImage("quarters.png"));
    EXPECT_NE(frames_.find("swatch-glass.png"), nullptr);
    frames_.removeFramesOf(textures_.find("swatches.pvr.ccz"));
    EXPECT_EQ(Sprite::createWithFrameName("swatch-glass.png"), nullptr);
    EXPECT_EQ(capturedLog().take("swatch-glass.png"), 1);
}

TEST_F(CachesTest, MalformedFrameListAddsNothing) {
    Texture& texture = *textures_.addImage("quarters.png");
    // Frame "a" is valid each time and "b" is not: no numbers, a missing number, a negative
    // origin, 65 pixels of a picture 64 wide, no width, or not a number. One bad frame refuses the
    // whole list, so "a" must not be found either.
    for (const char* rect : {"", "{{0,0},{4}}", "{{-1,0},{4,4}}", "{{0,0},{65,4}}", "{{0,0},{0,4}}",
                             "{{nan,0},{4,4}}"}) {
        const ValueMap frames{{"a", ValueMap{{"frame", "{{0,0},{64,32}}"}}},
                              {"b", ValueMap{{"frame", rect}}}};
        EXPECT_FALSE(frames_.addFrames(ValueMap{{"frames", frames}}, texture, "odd.plist")) << rect;
        EXPECT_EQ(capturedLog().take("odd.plist: b "), 1);
        EXPECT_EQ(frames_.find("a"), nullptr);
    }
}

} // namespace
} // namespace engine
