/*
 * Checks what a won level does with online services: the offer to sign in, the leaderboards, the
 * achievements and the message to friends. Each win() opens the results in a fresh scene,
 * services_ scripts the answers and records what was sent, and choices_ collects what the dialog
 * asks the game to do.
 */
#include "GameSettings.h"
#include "common/InfoDialog.h"
#include "common/level-dialogs/LevelComplete.h"
#include "services/Achievements.h"
#include "support/game/DialogTest.h"
#include "support/game/Services.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelCompleteOnline : public support::DialogTest {
protected:
    void win(int level) {
        show(engine::Scene::create());
        open(LevelComplete::openNode(GameState(GameState::StarExist), level, 500, 3));
    }

    support::Services services_{*this};
};

TEST_F(LevelCompleteOnline, NextOffersTheSignInOnceADialogAndThreeTimesARun) {
    services_.set("google.login", "fail");
    for (int offer = 0; offer < 3; ++offer) {
        win(1);
        press("button-next-large");
        ASSERT_TRUE(waitUntil([this] { return find<InfoDialog>() != nullptr; }));
        // The first press brings up the offer instead of moving on; once that is dismissed, the
        // second press on the same dialog sends the choice.
        EXPECT_TRUE(choices_.empty());
        advance(Slide);
        pressBack();
        advance(Slide);
        press("button-next-large");
        EXPECT_THAT(std::exchange(choices_, {}), ElementsAre(CallbackType::CompleteNextLevel));
    }
    // The three offers are used up, so a single press now goes straight on.
    win(1);
    press("button-next-large");
    EXPECT_THAT(choices_, ElementsAre(CallbackType::CompleteNextLevel));
}

TEST_F(LevelCompleteOnline, AWinReachesTheLeaderboardsTheAchievementsAndTheFriends) {
    services_.signInToGoogle();
    completeLevels(36);
    win(37);
    // Switches the network to Google, the account that is signed in.
    press("icon-facebook-on");
    press("button-share-normal");

    EXPECT_THAT(services_.outbox(),
                ElementsAre(HasSubstr(
                    "I have just completed level 37 with a score of 30500 in Hollo Pikku!")));
    const GameSettings::Leaderboards& boards = GameSettings::get().leaderboards;
    // The win scores 500 + 3 * 10000 = 30500, and 36 earlier levels at 1000 each bring the overall
    // board to 66500.
    EXPECT_THAT(services_.scores(),
                ElementsAre(boards.episodes[1] + "=30500", boards.overall + "=66500"));

    // Levels 4 to 37 make 102 stars.
    using namespace achievement;
    EXPECT_EQ(services_.achievements(),
              (std::vector<std::string>{spring_stars, gate_unlock, star_collector, what_a_share}));
}

} // namespace
