/*
 * Checks the dialogs around a level: the intro, the win and the failure. win() and lose() put each
 * result in a new scene, so nothing of the one before is found by yellowStars(), showsHand() or
 * animals(), which read the picture from the nodes on screen. Saved progress is prepared with
 * completeLevels(), and the choices a dialog sends end up in choices_, which some tests empty
 * between rounds. Rows of a table share the same saved progress, so their order can matter.
 */
#include "common/InfoDialog.h"
#include "common/level-dialogs/AnimalAnimation.h"
#include "common/level-dialogs/LevelComplete.h"
#include "common/level-dialogs/LevelFailed.h"
#include "common/level-dialogs/LevelIntro.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/scene/TransitionScene.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "plugins/Alert.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/game/DialogTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using enum CallbackType;
namespace key = preferences::key;

const GameState Starry(GameState::StarExist | GameState::Animal::BothPresent);

class LevelDialogs : public support::DialogTest {
protected:
    /// Each in a scene of its own, as in the game.
    void win(int level, int score = 500, int stars = 3, GameState state = Starry) {
        // Takes a single step after showing, unlike lose(), which goes through open(), so that a
        // test can still watch the score counting up from its start.
        show(engine::Scene::create());
        LevelComplete::openNode(state, level, score, stars)->show();
        step();
    }

    void lose(GameState state = Starry) {
        show(engine::Scene::create());
        open(LevelFailed::openNode(state, 7, nullptr));
    }

    // Recognises a star by its sprite frame. A sprite counts once for every index whose frame it
    // shows, so the total is right as long as the StarCount frames differ from each other.
    int yellowStars() {
        int count = 0;
        for (const engine::Sprite* sprite : findAll<engine::Sprite>()) {
            for (int index = 0; index < LevelHeading::StarCount; ++index) {
                const auto* yellow =
                    engine::SpriteFrameCache::instance().find(LevelHeading::yellowStarFrame(index));
                count += sprite->isVisible() && sprite->frame() == yellow;
            }
        }
        return count;
    }

    // Looks for a skeleton playing "click", whether or not it is visible.
    bool showsHand() {
        return std::ranges::any_of(findAll<engine::SkeletonAnimation>(),
                                   [](auto* each) { return each->animationName() == "click"; });
    }

    std::vector<std::string> animals() {
        std::vector<std::string> shown;
        for (AnimalAnimation* animal : findAll<AnimalAnimation>()) {
            if (animal->isVisible()) {
                // An exact comparison: the animal counts as centred only when its x is precisely
                // half the width of its parent.
                const bool centred =
                    animal->position().x == animal->parent()->contentSize().width / 2;
                shown.push_back(find<engine::SkeletonAnimation>(animal)->skinName() +
                                (centred ? " centred" : ""));
            }
        }
        return shown;
    }
};

TEST_F(LevelDialogs, TheIntroShowsTheBestResultSoFar) {
    completeLevels(5, 2);
    // Levels 1 and 3 have a best score but show no stars even though they were completed with 2,
    // level 4 shows its 2, and level 6 has no result yet.
    const struct {
        int level;
        const char* score;
        int stars;
    } cases[] = {{1, "Best score: 1000", 0},
                 {3, "Best score: 1000", 0},
                 {4, "Best score: 1000", 2},
                 {6, "", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        open(LevelIntro::openNode(each.level));
        EXPECT_THAT(visibleTexts(), IsSupersetOf<std::string>(
                                        {"LEVEL: " + std::to_string(each.level), each.score}));
        EXPECT_EQ(yellowStars(), each.stars);
        EXPECT_EQ(showsHand(), each.level == 1);
        press("button-close");
        EXPECT_FALSE(find<LevelIntro>());
    }
}

TEST_F(LevelDialogs, PlayStillWorksAfterItWasRefusedForLackOfLives) {
    Item::Life = 0;
    open(LevelIntro::openNode(4));
    press("button-play-large");
    EXPECT_THAT(visibleTexts(), Contains("You are out of lives, please try again later!"));
    // Closes whatever the refusal put on top until the intro alone is left. The first wait lets
    // the upper dialog arrive before the back press, the second lets it leave before the count is
    // taken again.
    while (findAll<qo::Dialog>().size() > 1) {
        advance(Slide);
        pressBack();
        advance(Slide);
    }

    Item::Life = 1;
    press("button-play-large");
    ASSERT_TRUE(advanceTo<GameScene>());
    EXPECT_EQ(find<GameScene>()->getLevel(), 4);
}

TEST_F(LevelDialogs, AWinIsSavedAtOnceAndItsStarsAreCountedUp) {
    completeLevels(3);
    win(4, 500, 2);
    // The full result, 500 + 2 * 10000 = 20500, is already stored while the screen still shows the
    // bare 500.
    EXPECT_EQ(preferences::getLevelScore(4), 20500);
    EXPECT_EQ(preferences::getLevelBonus(4), 2);
    EXPECT_THAT(visibleTexts(), Contains("Score: 500"));
    // Drops the sounds made so far, so that the list below holds just those of the count-up.
    takeSounds();

    advance(0.6F);
    // The first star has landed and added its 10000 to the 500.
    EXPECT_THAT(visibleTexts(), Contains("Score: 10500"));
    EXPECT_EQ(yellowStars(), 1);
    advance(1.5F);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Score: 20500", "NEW\nBEST"}));
    EXPECT_THAT(takeSounds(),
                ElementsAre("effect get-star-01.wav", "effect get-star-02.wav", "effect win.mp3"));

    // A higher base score with fewer stars: 9000 + 10000 = 19000 stays below 20500, so the record
    // is kept and no new best is announced.
    win(4, 9000, 1);
    advance(2);
    EXPECT_EQ(preferences::getLevelScore(4), 20500);
    EXPECT_THAT(visibleTexts(), testing::Not(Contains("NEW\nBEST")));
}

TEST_F(LevelDialogs, OnlyTheAnimalsConcernedAppear) {
    // A single animal stands in the middle, while two share the space. After a failure with both
    // present, just the one that lost appears, again in the middle.
    win(1, 500, 0, GameState(GameState::Animal::BearPresent));
    EXPECT_THAT(animals(), ElementsAre("bear centred"));
    win(2);
    EXPECT_THAT(animals(), ElementsAre("monkey", "bear"));
    lose(GameState(GameState::Animal::BothPresent | GameState::Animal::MonkeyLose));
    EXPECT_THAT(animals(), ElementsAre("monkey centred"));
}

TEST_F(LevelDialogs, TheResultsSendTheirChoicesAndCannotBeTappedAway) {
    win(1);
    tap(Outside);
    // None of these presses closes the dialog; each one sends a choice, which is why several can
    // follow one another. The tap outside leaves no entry in the list.
    press("button-restart");
    press("button-close");
    pressBack();
    EXPECT_TRUE(find<LevelComplete>());
    lose();
    tap(Outside);
    press("button-restart-large");
    press("button-close");
    pressBack();
    EXPECT_TRUE(find<LevelFailed>());

    EXPECT_THAT(choices_, ElementsAre(CompleteRestart, CompleteWorldMap, CompleteWorldMap,
                                      FailedRestart, FailedWorldMap, FailedWorldMap));
}

TEST_F(LevelDialogs, NextNeverPassesALockedGateOrTheEndOfTheGame) {
    // With 35 levels done, winning level 36 stops at the gate, but with 37 done the same win goes
    // on, because the level behind the gate has been reached before. Level 144 has no successor.
    const struct {
        int done, level;
        bool goesOn;
    } cases[] = {
        {34, 35, true}, {35, 36, false}, {37, 36, true}, {144, 143, true}, {143, 144, false}};
    for (const auto& each : cases) {
        completeLevels(each.done);
        win(each.level);
        press("button-next-large");
        // Compares a count with a flag, so a choice sent twice would fail as well. Emptying
        // choices_ keeps the rounds apart.
        EXPECT_EQ(std::ranges::count(std::exchange(choices_, {}), CompleteNextLevel), each.goesOn)
            << each.level;
        // Lets a running scene transition finish, so that the next win() starts from an ordinary
        // scene.
        advanceUntil([this] { return !dynamic_cast<engine::TransitionScene*>(&scene()); });
    }
}

TEST_F(LevelDialogs, ALockedGatesClockStartsOnlyOnce) {
    completeLevels(35);
    win(35);
    // Winning the level before the gate must not start the clock; winning level 36 does.
    EXPECT_EQ(key::LockedGateBeginTime.get(BgmInfo::Spring), 0);
    win(36);
    const int began = key::LockedGateBeginTime.get(BgmInfo::Spring);
    EXPECT_GT(began, 0);
    // Without this pause a restarted clock could show the same second and go unnoticed.
    advance(2);
    win(36);
    EXPECT_EQ(key::LockedGateBeginTime.get(BgmInfo::Spring), began);
}

TEST_F(LevelDialogs, ARatingIsAskedForOnceEveryTenLevelsFromTheTwentieth) {
    using enum GReviewState;
    // The second row for level 20 expects no question after the row before it has already asked,
    // so these rows must stay in this order. A state of None does not prevent asking, as level 40
    // shows.
    const struct {
        int level;
        GReviewState state;
        bool asks;
    } cases[] = {{10, None, false},  {20, Declined, true},    {20, None, false}, {25, None, false},
                 {30, Rated, false}, {30, RemindLater, true}, {40, None, true}};
    for (const auto& each : cases) {
        completeLevels(each.level - 1);
        key::CurrentReviewState.set(each.state);
        win(each.level);
        step(2);
        EXPECT_EQ(find<plugins::Alert>() != nullptr, each.asks) << each.level;
    }
}

TEST_F(LevelDialogs, TheSwitchChangesTheNetworkAndSharingNeedsItsLogin) {
    win(1);
    EXPECT_FALSE(button("button-share-normal")->isEnabled());
    // The icon shows the network in use, and pressing it changes to the other one.
    press("icon-facebook-on");
    EXPECT_EQ(key::CurrentSocialNetwork.get(), SocialNetwork::GooglePlus);
    press("icon-google-plus-on");
    EXPECT_EQ(key::CurrentSocialNetwork.get(), SocialNetwork::Facebook);
}

TEST_F(LevelDialogs, OnlyTheFirstFailureEverPointsAtRestartAndHelpNeedsALogin) {
    lose();
    EXPECT_TRUE(showsHand());
    EXPECT_THAT(takeSounds(), Contains("effect failed.wav"));
    lose();
    EXPECT_FALSE(showsHand());
    // Showing the failure dialog twice has not cost a life.
    EXPECT_EQ(Item::Life.get(), 20);

    pressText("Help");
    EXPECT_THAT(visibleTexts(), Contains("Log in Facebook to ask for help!"));
}

} // namespace
