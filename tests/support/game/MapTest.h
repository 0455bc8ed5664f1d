#pragma once

#include "engine/scene/Director.h"
#include "interfaces/splash-scene/AndroidSplashScene.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "support/game/DialogTest.h"

namespace support {

/// A test of the screens outside the levels.
class MapTest : public DialogTest {
protected:
    using DialogTest::DialogTest;

    void SetUp() override {
        DialogTest::SetUp();
        // In the game the home scene has registered it.
        engine::SpriteFrameCache::instance().addFramesFromFile("common.plist");
    }

    /// Goes back to the first scene of a launch.
    void launch() { show(AndroidSplashScene::openScene()); }

    /// Opens the map at the level's button, and waits until the curtain has gone.
    WorldScene* openMap(int level) {
        WorldScene::Builder().setLookAtLevel(level).open();
        step();
        return advanceTo<WorldScene>();
    }
};

} // namespace support
