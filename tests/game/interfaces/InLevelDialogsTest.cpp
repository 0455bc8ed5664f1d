/*
 * Opens the dialogs that appear during a level outside of any level and checks which choice they
 * report and what they cost. The pause tests follow the path from the pause dialog over the
 * question about giving up to a reported choice, with presses that come too late or twice. The
 * other tests cover the tutorial pages, the offer of power-ups and a button made from a layout. A
 * choice must be reported once at most, and a life paid once at most.
 */
#include "common/GiveUpDialog.h"
#include "common/LayoutFile.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "interfaces/game-scene/layers/PauseDialog.h"
#include "interfaces/game-scene/layers/PowerUpDialog.h"
#include "interfaces/game-scene/layers/TutorialDialog.h"
#include "interfaces/game-scene/sprites/PowerUpButton.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/game/DialogTest.h"
#include "utils/TimeUtils.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum CallbackType;

class Pause : public support::DialogTest {
protected:
    /// Long enough for the heart to break and the question to leave.
    static constexpr float Farewell = 4;

    void askToGiveUp(const std::string& buttonFrame) {
        open(PauseDialog::openNode());
        press(buttonFrame);
        // Lets the question slide in, so that its YES and NO can be pressed next.
        advance(Slide);
    }
};

TEST_F(Pause, PlayAndTheBackKeyGoOnForFree) {
    open(PauseDialog::openNode());
    press("button-play");
    open(PauseDialog::openNode());
    pressBack();

    EXPECT_FALSE(find<PauseDialog>());
    EXPECT_THAT(choices_, ElementsAre(PauseResume, PauseResume));
    EXPECT_EQ(Item::Life.get(), 20);
}

TEST_F(Pause, YesCostsOneLifeAndStartsItsClockWhateverIsPressedNext) {
    askToGiveUp("button-restart");
    pressText("YES");
    // The clock starts with the press itself, before the farewell has played.
    EXPECT_NEAR(preferences::key::LastLifeMark.get(),
                TimeUtils::getInstance()->getElapsedSecondsSinceEpoch(), 1);
    pressText("NO");
    pressText("YES");
    pressBack();
    tap(Outside);
    // The choice is held back until the heart has broken; the hurried presses above neither speed
    // it up nor change it.
    EXPECT_THAT(choices_, IsEmpty());

    advance(Farewell);
    // The pause dialog has made its choice by now, so its buttons and the back key must not add a
    // second one.
    press("button-map");
    pressBack();
    EXPECT_THAT(choices_, ElementsAre(PauseRestart));
    EXPECT_EQ(Item::Life.get(), 19);
    EXPECT_FALSE(find<GiveUpDialog>());
}

TEST_F(Pause, NoCostsNothingAndTheQuestionCanBeAskedAgain) {
    askToGiveUp("button-map");
    pressText("NO");
    // The question is already on its way out after NO, so this YES must not take a life.
    pressText("YES");
    advance(Farewell);
    EXPECT_THAT(choices_, IsEmpty());
    EXPECT_EQ(Item::Life.get(), 20);

    press("button-map");
    advance(Slide);
    pressText("YES");
    advance(Farewell);
    EXPECT_THAT(choices_, ElementsAre(PauseWorldMap));
}

TEST_F(Pause, RestartingWithTheLastLifeEndsAtTheMap) {
    // A mark 100 seconds old can be told from a new one. With a life already missing the clock is
    // running, and losing another must not set it back.
    const int mark =
        static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()) - 100;
    preferences::key::LastLifeMark.set(mark);
    Item::Life = 1;
    askToGiveUp("button-restart");
    pressText("YES");
    advance(Farewell);
    EXPECT_THAT(visibleTexts(), Contains("Oh no, you are out of lives, please try again later!"));
    EXPECT_EQ(preferences::key::LastLifeMark.get(), mark);

    // The restart that was asked for is no longer possible, so this YES leads to the map.
    pressText("YES");
    advance(Slide);
    EXPECT_THAT(choices_, ElementsAre(PauseWorldMap));
}

TEST_F(Pause, WithUnlimitedLivesThereIsNoQuestion) {
    ItemPack::UnlimitedLives = 1;
    askToGiveUp("button-restart");
    // The restart was reported at once, and the press on the map button after it is ignored.
    press("button-map");
    EXPECT_THAT(choices_, ElementsAre(PauseRestart));
    EXPECT_EQ(Item::Life.get(), 20);
}

using Offers = support::DialogTest;

TEST_F(Offers, TutorialPagesComeRoundInOrder) {
    using Tutorial = GameState::Tutorial;
    // The flags are combined in the opposite order to show that the pages follow their own.
    open(TutorialDialog::openNode(
        GameState(Tutorial::MonkeyEatBanana.flag | Tutorial::BreakWood.flag)));
    for (const TutorialInfo* page :
         {&Tutorial::BreakWood, &Tutorial::MonkeyEatBanana, &Tutorial::BreakWood}) {
        EXPECT_THAT(visibleTexts(), Contains(page->text));
        ASSERT_EQ(findAll<engine::SkeletonAnimation>().size(), 1);
        // The weak pointer becomes empty when the film is destroyed, which is the sign that the
        // page has turned.
        const engine::WeakPtr film(find<engine::SkeletonAnimation>());
        EXPECT_EQ(film->animationName(), page->animationName);
        advanceUntil([&] { return !film; }, 20);
    }
    press("button-close");
    advance(Slide);
    EXPECT_FALSE(find<TutorialDialog>());
}

TEST_F(Offers, OnlyOnePowerUpIsSwitchedOnAndNothingIsCharged) {
    std::vector<std::string> activated;
    const auto listener = event::ActivatePowerUpItem.subscribe(
        [&](const std::string& id) { activated.push_back(id); });
    Item::Bird = 3;
    Item::Hammer = 2;
    open(PowerUpDialog::openNode());
    pressText("Bird");
    // The dialog is closing after the first choice, so the hammer is not activated as well.
    pressText("Hammer");
    advance(Slide);
    EXPECT_FALSE(find<PowerUpDialog>());
    EXPECT_EQ(Item::Bird.get(), 3);

    // With none left, the press activates nothing and the dialog stays open.
    Item::Hammer = 0;
    open(PowerUpDialog::openNode());
    pressText("Hammer");
    advance(Slide);
    EXPECT_TRUE(find<PowerUpDialog>());
    EXPECT_THAT(activated, ElementsAre("bird"));
}

TEST_F(Offers, AButtonMadeForAPowerUpShowsItOnceItHasItsLayout) {
    Item::Hammer = 4;
    // The label's class is registered under its name before the layout is opened; the argument of
    // open becomes the button's item.
    auto* button = LayoutFile("game-scene/PowerUpButton")
                       .with<PowerUpItemLabel>("PowerUpItemLabel")
                       .open<PowerUpButton>(std::string("hammer"));
    ASSERT_TRUE(button);
    show(button);
    EXPECT_EQ(button->getItemId(), "hammer");
    EXPECT_EQ(button->getItemBalance(), 4);
    EXPECT_THAT(visibleTexts(), Contains("4"));
}

} // namespace
