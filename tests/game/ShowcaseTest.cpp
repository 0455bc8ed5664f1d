/*
 * Runs the game's own assets through the engine: a baked layout, a sprite frame and the particle
 * files. The fixture first adds the built asset folders to the shared file system, so that the
 * tests can give bare names. The layout test also registers a loader for each of its two custom
 * node names before it reads the scene, then compares pictures taken some seconds apart to prove
 * that the scene moves.
 */
#include "engine/files/FileSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "layout/Reader.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class LeavesLoader : public layout::NodeLoader {
    Node* createNode() override { return ParticleSystem::create("menu-falling-leaf.plist"); }
};

class MonkeyLoader : public layout::NodeLoader {
    Node* createNode() override {
        auto* monkey = SkeletonAnimation::create("char_winlose/char_winlose.json",
                                                 "char_winlose/char_winlose.atlas", 0.25F);
        monkey->setSkin("monkey");
        monkey->setAnimation("win", SkeletonAnimation::Repeat::Loop);
        return monkey;
    }
};

/// Finds the game's assets after the tests' own.
class Showcase : public support::GraphicsTest {
protected:
    Showcase() {
        for (const char* folder :
             {"Resources-gen", "Resources-main", "Resources-main/images",
              "Resources-main/particles", "Resources-main/skeletal-animation"}) {
            FileSystem::instance().addSearchPath((assets_ / folder).string());
        }
    }

    // Initialised before the constructor's body runs, which builds the search paths from it.
    const std::filesystem::path assets_ = support::buildFolder() / "assets";
};

TEST_F(Showcase, ABakedLayoutOfEverythingMovesAndTakesFewDrawCalls) {
    auto library = layout::LoaderLibrary::standard();
    library.add("Leaves", make<LeavesLoader>());
    library.add("Monkey", make<MonkeyLoader>());
    Scene* showcase = layout::readScene("Showcase", library);
    ASSERT_TRUE(showcase);
    show(showcase);

    const Bitmap atFirst = capture();
    advance(3.4F);
    EXPECT_FALSE(capture().bytes == atFirst.bytes);
    EXPECT_LE(drawFrame().drawCalls, 10);
    screenshot("showcase");
}

TEST_F(Showcase, AFrameOfDoubleDetailKeepsItsSizeInPoints) {
    SpriteFrameCache::instance().addFramesFromFile("common.plist");
    const SpriteFrame* bird = SpriteFrameCache::instance().find("ui-icon-bird.png");

    ASSERT_TRUE(bird);
    EXPECT_EQ(bird->size(), (Size{36, 36}));
    // The uv width is a fraction of the texture, so multiplying by the texture's pixel width gives
    // the frame's width in pixels: 144 for 36 points. The tolerance absorbs float rounding.
    EXPECT_NEAR(bird->uv().size.width * bird->texture()->pixelSize().width, 144, 0.1F);
}

TEST_F(Showcase, EveryParticleFileOfTheGameEmits) {
    for (const auto& file :
         std::filesystem::directory_iterator(assets_ / "Resources-main/particles")) {
        if (file.path().extension() == ".plist") {
            ParticleSystem* system = ParticleSystem::create(file.path().string());
            ASSERT_TRUE(system);
            show(system);
            // Emission need not start in the first frame, so this waits for a particle instead of
            // counting at once.
            EXPECT_TRUE(advanceUntil([system] { return system->particleCount() > 0; })) << file;
        }
    }
}

} // namespace
