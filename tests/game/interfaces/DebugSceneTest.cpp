/*
 * Operates the debug scene through the texts on its buttons and checks the effect on the balances
 * and the unlocked state. The scene is opened anew before each test.
 */
#include "interfaces/DebugScene.h"

#include "components/GPreferences.h"
#include "components/store/StoreItems.h"
#include "engine/ui/ControlButton.h"
#include "support/game/GameTest.h"

namespace {

class DebugSceneTest : public support::GameGraphicsTest {
protected:
    void SetUp() override {
        GameGraphicsTest::SetUp();
        open();
    }

    void open() {
        DebugScene::openScene();
        advance(0.6F);
    }

    bool canUnlock() {
        for (const engine::ControlButton* button : findAll<engine::ControlButton>()) {
            if (button->title() == "Unlock all levels") {
                return button->isEnabled();
            }
        }
        // Throwing keeps a missing button apart from a disabled one, which returns false.
        throw std::runtime_error("There is no unlock button");
    }
};

TEST_F(DebugSceneTest, SwitchesUnlimitedLivesAndAddsGems) {
    tapText("Enable unlimited lives");
    EXPECT_EQ(ItemPack::UnlimitedLives.get(), 1);
    // The button changes its text with the state, so the second tap has to look for the other
    // wording.
    tapText("Disable unlimited lives");
    EXPECT_EQ(ItemPack::UnlimitedLives.get(), 0);

    tapText("+1000 gems");
    tapText("+10000 gems");
    EXPECT_EQ(Item::Gem.get(), 11'000);
    advance(1);
    screenshot("debug-scene");
}

TEST_F(DebugSceneTest, UnlockingAllLevelsLastsForTheProcess) {
    EXPECT_TRUE(canUnlock());
    tapText("Unlock all levels");
    EXPECT_TRUE(preferences::isUnlocked());
    EXPECT_FALSE(canUnlock());
    // A freshly built scene must find the levels unlocked, so the state can't live in the scene or
    // its button.
    open();
    EXPECT_FALSE(canUnlock());
}

} // namespace
