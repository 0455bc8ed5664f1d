/*
 * Opens the game's dialogs one after another over a running level and checks that their labels and
 * zoom buttons lie inside the window. A table pairs each dialog with a name and a waiting time,
 * and one parameterised test walks the whole table at each window width. For every entry it shows
 * the dialog, lets it play, checks the boxes, takes a screenshot and hides it again. The level
 * scene stays open underneath throughout, so each dialog has to be gone before the next one
 * appears.
 */
#include "common/GiveUpDialog.h"
#include "common/NoAdsDialog.h"
#include "common/RewardDialog.h"
#include "common/WaitingScene.h"
#include "common/ZoomInButton.h"
#include "common/level-dialogs/LevelComplete.h"
#include "common/level-dialogs/LevelFailed.h"
#include "common/level-dialogs/LevelIntro.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "interfaces/game-scene/layers/PauseDialog.h"
#include "interfaces/game-scene/layers/PowerUpDialog.h"
#include "interfaces/game-scene/layers/TutorialDialog.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "support/game/GameTest.h"
#include "utils/TimeUtils.h"

namespace {

using Animal = GameState::Animal;

const GameState Both(GameState::StarExist | Animal::BothPresent | Animal::BothLose);
const GameState Monkey(Animal::MonkeyPresent | Animal::MonkeyLose);

// The name labels failures and goes into the screenshot's file name, so it must be unique. The
// seconds are how long the dialog plays before it is checked.
struct Look {
    const char* name;
    float seconds;
    // A plain function pointer, so the table's lambdas can't capture. It also delays creation: the
    // dialog is made inside the test, once the level and the stored values are in place.
    qo::Dialog* (*open)();
};

using Shown = qo::Dialog*;

const Look Looks[] = {
    {"intro", 1, []() -> Shown { return LevelIntro::openNode(4); }},
    {"intro-first", 1, []() -> Shown { return LevelIntro::openNode(1); }},
    {"complete", 2.3F, []() -> Shown { return LevelComplete::openNode(Both, 5, 17450, 3); }},
    {"complete-first", 1, []() -> Shown { return LevelComplete::openNode(Monkey, 1, 19200, 0); }},
    {"failed-first", 0.35F, []() -> Shown { return LevelFailed::openNode(Monkey, 2, nullptr); }},
    {"failed", 3, []() -> Shown { return LevelFailed::openNode(Both, 128, nullptr); }},
    {"pause", 1, []() -> Shown { return PauseDialog::openNode(); }},
    {"give-up", 1,
     []() -> Shown { return GiveUpDialog::openNode()->addButton("YES")->addButton("NO"); }},
    {"message", 1,
     []() -> Shown {
         return InfoDialog::openNode()
             ->setContent("You are out of lives, please try again later!")
             ->addCloseButton();
     }},
    {"tutorial", 2,
     []() -> Shown {
         return TutorialDialog::openNode(GameState(GameState::Tutorial::IcePlatform));
     }},
    {"tutorial-bird", 3,
     []() -> Shown {
         return TutorialDialog::openNode(GameState(GameState::Tutorial::PowerUpBird));
     }},
    {"power-up", 1, []() -> Shown { return PowerUpDialog::openNode(); }},
    {"reward", 0.5F, []() -> Shown { return RewardDialog::openNode<RewardDialog::Hammer>(2); }},
    {"no-reward", 0.5F,
     []() -> Shown { return RewardDialog::openNode<RewardDialog::Gem>(RewardDialog::NoReward); }},
    {"no-ads", 1, []() -> Shown { return NoAdsDialog::openNode(); }},
    {"waiting", 1, []() -> Shown { return WaitingScene::openNode(); }},
};

/// By the window's width in pixels.
class DialogLooks : public support::GameGraphicsTest, public testing::WithParamInterface<int> {
protected:
    // The height stays at 640 pixels and only the width varies.
    DialogLooks() : GameGraphicsTest({static_cast<float>(GetParam()), 640}) {}

    template <class T>
    void expectAllInWindow(engine::Node* dialog) {
        const engine::Rect window{{}, engine::Director::instance().windowSize()};
        for (const T* node : findAll<T>(dialog)) {
            // The node's own rectangle, from its origin to its content size, is carried into world
            // space and boxed there, so scaled or moved parents count too. As the box is upright,
            // two opposite corners inside the window prove that all of it is.
            const engine::Rect box = node->transformToWorld().boundsOf({{}, node->contentSize()});
            EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()}))
                << testing::PrintToString(box);
        }
    }
};

TEST_P(DialogLooks, EveryDialogFitsTheWindowOverALevel) {
    completeLevels(4, 2);
    preferences::key::LastLifeMark.set(
        static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()));
    Item::Life = 17;
    Item::Bird = 3;
    show(engine::Scene::create());
    GameScene::openScene(5, 0, GameState(GameState::Speed::Normal));
    ASSERT_TRUE(advanceTo<GameScene>());
    advance(1);

    for (const Look& look : Looks) {
        SCOPED_TRACE(look.name);
        // Holds a reference until the end of the pass, so the pointer stays valid through show()
        // and hide().
        const engine::RefPtr dialog(look.open());
        dialog->show();
        advance(look.seconds);
        expectAllInWindow<ZoomInButton>(dialog);
        expectAllInWindow<engine::Label>(dialog);
        screenshot("dialog-" + std::string(look.name) + "-" + std::to_string(GetParam()));
        dialog->hide();
        // Gives the hiding time to finish before the next dialog opens.
        advance(1);
    }
}

// The parameter's value ends each test's name, and the screenshots carry it as well, as in
// dialog-intro-854, so the widths don't overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Windows, DialogLooks, testing::Values(854, 960, 1136),
                         testing::PrintToStringParamName());

} // namespace
