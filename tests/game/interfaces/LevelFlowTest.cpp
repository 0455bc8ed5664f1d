/*
 * Plays whole levels through the real scenes: winning, falling, burning, pausing, restarting, and
 * levels that can't be loaded. A test opens a level, taps its pieces by name and lets time pass
 * until a dialog or scene appears. Then it compares the saved score, the lives and the mark of the
 * last lost life with what that course of play should cost. Others look closer at the scene's
 * clock, its held animations and its slow motion.
 */
#include "common/LifeExtensionDialog.h"
#include "common/level-dialogs/LevelComplete.h"
#include "common/level-dialogs/LevelFailed.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileSystem.h"
#include "interfaces/game-scene/layers/PauseDialog.h"
#include "interfaces/game-scene/layers/PowerUpDialog.h"
#include "interfaces/game-scene/layers/TutorialDialog.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "support/game/PlayTest.h"
#include "utils/TimeScale.h"
#include "utils/TimeUtils.h"

namespace {

using engine::Vec2;
using support::LevelPlayer;
using testing::Contains;
using Outcome = GameScene::Outcome;

class LevelFlow : public support::PlayTest {
protected:
    void openAfterRestarts(int number, int restarts) {
        // The count of restarts is handed in directly, so they need not be played.
        GameScene::openScene(number, restarts, GameState(GameState::Speed::Normal));
        awaitNextPlay();
    }

    void breakAndFail(const std::string& wood) {
        tap(piece(wood));
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(advanceTo<LevelFailed>());
        advance(Slide);
    }
};

TEST_F(LevelFlow, TheFirstLevelsScriptLeadsToASavedScoreAndTheNextLevel) {
    openLevel(1);
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(advanceTo<TutorialDialog>());
        advance(Slide);
        press("button-close");
        advance(Slide);
    }
    const std::optional<Vec2> hand = level().getTutorialHandPoint();
    ASSERT_TRUE(hand);
    const std::size_t wood = tagged("WOOD").size();
    const float time = LevelPlayer::timeOf(level());
    // This is not the wood the hand points at, so the tap must have no effect. The level's clock
    // stands still as well while the script waits.
    tap(tagged("WOOD").back());
    advance(1);
    EXPECT_EQ(tagged("WOOD").size(), wood) << "Only the wood under the hand breaks.";
    EXPECT_EQ(LevelPlayer::timeOf(level()), time);

    ASSERT_TRUE(player_.play(level(), {}).won());
    // The end of the script may be reported again, with no hand left.
    event::TutorialCustomStepDone.dispatch();
    ASSERT_TRUE(advanceTo<LevelComplete>());
    // The score left on the scene's clock at the end is the one that is saved. Winning costs no
    // life.
    EXPECT_EQ(preferences::getLevelScore(1), level().getTimeScore());
    EXPECT_GT(preferences::getLevelScore(1), 17000);
    EXPECT_EQ(Item::Life.get(), 20);

    advance(3);
    press("button-next-large");
    awaitNextPlay();
    EXPECT_EQ(level().getLevel(), 2);
    EXPECT_TRUE(advanceTo<TutorialDialog>(1));
}

TEST_F(LevelFlow, AFallCostsOneLifeWhateverIsTappedAfterwards) {
    openLevel(Playground);
    breakAndFail("perch");
    // The state records which animal was lost; a fall from the perch is the monkey's.
    EXPECT_TRUE(level().getState().has(GameState::Animal::MonkeyLose));
    EXPECT_FALSE(level().getState().has(GameState::Animal::BearLose));
    EXPECT_NEAR(preferences::key::LastLifeMark.get(),
                TimeUtils::getInstance()->getElapsedSecondsSinceEpoch(), 3);

    // The level is already decided: neither tap may open the pause dialog, bring a second failure
    // or take another life.
    tap(Outside);
    press("button-pause");
    advance(3);
    EXPECT_EQ(findAll<LevelFailed>().size(), 1U);
    EXPECT_FALSE(find<PauseDialog>());
    EXPECT_EQ(Item::Life.get(), 19);

    pressBack();
    EXPECT_TRUE(advanceTo<WorldScene>());
}

TEST_F(LevelFlow, ABurnFailsAfterAWhileAndWithoutLivesThereIsNoRestart) {
    // The last life, with its clock already started, so that this failure leaves none.
    Item::Life = 1;
    preferences::key::LastLifeMark.set(
        static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()));
    openLevel(Playground);
    tap(piece("roof"));
    advance(1.5F);
    EXPECT_THAT(takeSounds(), Contains("effect burn.wav").Times(1));
    // The fire has been heard but the level is still being played; failure follows within two more
    // seconds.
    EXPECT_EQ(level().getOutcome(), Outcome::Playing);
    ASSERT_TRUE(advanceTo<LevelFailed>(2));
    EXPECT_TRUE(level().getState().has(GameState::Animal::BearLose));
    EXPECT_EQ(Item::Life.get(), 0);

    advance(Slide);
    press("button-restart-large");
    advance(Slide);
    EXPECT_THAT(visibleTexts(), Contains("You are out of lives, please try again later!"));
    // Leaving the failed level without lives leads on to the offer of more lives.
    pressBack();
    EXPECT_TRUE(advanceTo<LifeExtensionDialog>(2));
}

TEST_F(LevelFlow, PauseHoldsEverythingAndGivingUpRestartsAtTheSameSpeed) {
    openLevel(Playground);
    pressSpeed();
    tap(piece("perch"));
    // Here the back key pauses the level while the monkey is falling.
    pressBack();
    const Vec2 place = middleOf(piece("monkey"));
    const int score = level().getTimeScore();
    // A tap during the pause must not light the roof, nor may it do so later.
    tap(piece("roof"));
    advance(3);
    EXPECT_EQ(middleOf(piece("monkey")), place);
    EXPECT_EQ(level().getTimeScore(), score);
    EXPECT_TRUE(piece("roof"));

    press("button-play");
    advance(0.4F);
    // The fall goes on from where it was held; y grows upwards, so falling makes it smaller.
    EXPECT_LT(middleOf(piece("monkey")).y, place.y);

    press("button-pause");
    advance(Slide);
    press("button-restart");
    advance(Slide);
    pressText("YES");
    awaitNextPlay();
    // The perch is back, so the level was built anew, yet the half speed chosen before has been
    // carried over.
    EXPECT_TRUE(piece("perch"));
    EXPECT_EQ(level().getTimeScale(), 0.5F);
    EXPECT_EQ(Item::Life.get(), 19);
}

TEST_F(LevelFlow, HeldAnimationsStopWhatIsBelowTheSceneButNotItsClock) {
    openLevel(Playground);
    engine::Node* mover = engine::Node::create();
    level().addChild(mover);
    mover->runAction(engine::actions::moveBy(1, {100, 0}));
    const int score = level().getTimeScore();

    level().pauseAnimations();
    advance(0.5F);
    EXPECT_EQ(mover->position().x, 0);
    // The score shrinks as time passes, so the smaller value shows that the clock kept running
    // while the mover stood still.
    EXPECT_LT(level().getTimeScore(), score);

    level().resumeAnimations();
    advance(0.5F);
    EXPECT_GT(mover->position().x, 0);
}

TEST_F(LevelFlow, WhatLeavesTheSlowMotionListKeepsItsSpeed) {
    openLevel(Playground);
    TSMoveTo* kept = TSMoveTo::create(10, {});
    TSMoveTo* left = TSMoveTo::create(10, {});
    for (TSMoveTo* move : {kept, left}) {
        level().runAction(move);
        level().addToSlowMotionList(move);
    }
    level().removeFromSlowMotionList(left);
    // Removing a move that is no longer in the list must do no harm.
    level().removeFromSlowMotionList(left);

    level().setTimeScale(0.25F);
    // A new time scale reaches the moves in the list; the one taken out stays at 1.
    EXPECT_EQ(kept->getTimeScale(), 0.25F);
    EXPECT_EQ(left->getTimeScale(), 1.0F);
}

TEST_F(LevelFlow, TheFifthRestartOffersPowerUpsUnlessAScriptIsDue) {
    // Sixteen levels are enough for birds to be unlocked, so there is a power-up to offer.
    completeLevels(16);
    openAfterRestarts(Playground, 4);
    EXPECT_FALSE(find<PowerUpDialog>());
    breakAndFail("perch");
    // Four restarts brought no offer. This press is the fifth, made the way a player does it.
    press("button-restart-large");
    awaitNextPlay();
    EXPECT_TRUE(find<PowerUpDialog>());

    // The count would allow an offer here too, but level 1 has a tutorial script, and that goes
    // first.
    openAfterRestarts(1, 5);
    EXPECT_FALSE(find<PowerUpDialog>());
    EXPECT_TRUE(advanceTo<TutorialDialog>());
}

TEST_F(LevelFlow, ALevelThatWillNotLoadLeadsBackToTheMapForFree) {
    // The list breaks off in the middle, so it can't be parsed, and its folder is preferred over
    // the usual levels.
    support::writeFile("damaged/level-007.lhplist", "<plist><dict><key>");
    preferLevelsIn(engine::FileSystem::instance().writableFolder() + "damaged");
    GameScene::openScene(7, 0, GameState(GameState::Speed::Normal));
    EXPECT_TRUE(advanceTo<WorldScene>());
    // The file may be named in more than one message, but the failed build is reported exactly
    // once.
    EXPECT_GE(support::capturedLog().take("level-007.lhplist"), 1);
    EXPECT_EQ(support::capturedLog().take("could not be built"), 1);
    EXPECT_EQ(Item::Life.get(), 20);
}

TEST_F(LevelFlow, InSpringAStandstillAwayFromWoodIsPointedOut) {
    openLevel(30);
    // Standing still before the first tap is no reason for the warning.
    advance(3);
    EXPECT_FALSE(preferences::key::IsLevelAboutToFail.get());
    tap(piece("perch"));
    // So soon after the tap things are still moving; the flag is set only once they have been at
    // rest for a while.
    advance(0.2F);
    EXPECT_FALSE(preferences::key::IsLevelAboutToFail.get());
    advance(3);
    EXPECT_TRUE(preferences::key::IsLevelAboutToFail.get());
}

} // namespace
