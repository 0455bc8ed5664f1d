#pragma once

#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/scene/Director.h"
#include "interfaces/home-scene/HomeScene.h"
#include "interfaces/splash-scene/AndroidSplashScene.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "support/game/DialogTest.h"
#include "utils/TimeUtils.h"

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

    /// The next life is a whole wait away.
    static void setLives(int lives) {
        const auto now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
        preferences::key::LastLifeMark.set(static_cast<int>(now));
        Item::Life.set(lives);
    }

    /// Goes back to the first scene of a launch.
    void launch() { show(AndroidSplashScene::openScene()); }

    /// Opens the map at the level's button, and waits until the curtain has gone.
    WorldScene* openMap(int level) {
        WorldScene::Builder().setLookAtLevel(level).open();
        step();
        return advanceTo<WorldScene>();
    }

    HomeScene* openHome() {
        HomeScene::openScene();
        step();
        return advanceTo<HomeScene>();
    }

    /// Where the node's anchor is in the window.
    static engine::Vec2 placeOf(const engine::Node* node) {
        return node->toWorldSpace(node->anchorInPoints());
    }

    /// Drags the map until the node is well inside the window, or the map ends.
    void bringIntoView(const engine::Node* node) {
        const engine::Vec2 middle = scene().contentSize().center();
        for (float last = 0;
             std::abs(placeOf(node).x - middle.x) > Stride && placeOf(node).x != last;) {
            last = placeOf(node).x;
            drag(middle, middle + engine::Vec2{last > middle.x ? -Stride : Stride, 0}, 4);
            advance(0.5F);
        }
    }

    /// Taps something on the map just above its anchor, which may be at its feet.
    void tapOnMap(const engine::Node* node) {
        ASSERT_TRUE(node);
        bringIntoView(node);
        tap(placeOf(node) + engine::Vec2{0, 8});
    }

    bool shows(const std::string& text) {
        const std::vector<std::string> texts = visibleTexts();
        return std::ranges::find(texts, text) != texts.end();
    }

private:
    static constexpr float Stride = 100;
};

} // namespace support
