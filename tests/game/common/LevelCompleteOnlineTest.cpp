#include "GameSettings.h"
#include "common/InfoDialog.h"
#include "common/level-dialogs/LevelComplete.h"
#include "services/Achievements.h"
#include "services/GooglePlus.h"
#include "support/Java.h"
#include "support/game/DialogTest.h"

#include <fstream>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelCompleteOnline : public support::DialogTest {
protected:
    void SetUp() override {
        const std::filesystem::path settings = support::writeFile(
            "services/services.properties", "google.id=1\ngoogle.login=success\n");
        folder_ = settings.parent_path();
        support::java::setProperty("hollopikku.services", folder_.string());
        DialogTest::SetUp();
    }

    void win(int level) {
        show(engine::Scene::create());
        open(LevelComplete::openNode(GameState(GameState::StarExist), level, 500, 3));
    }

    /// The text of one of the services' files, once it holds `part`.
    std::string waitFor(const std::string& file, const std::string& part) {
        std::string text;
        EXPECT_TRUE(waitUntil([&] {
            text = (std::ostringstream() << std::ifstream(folder_ / "state" / file).rdbuf()).str();
            return text.find(part) != std::string::npos;
        })) << part;
        return text;
    }

    std::filesystem::path folder_;
};

TEST_F(LevelCompleteOnline, NextOffersTheSignInOnceADialogAndThreeTimesARun) {
    support::writeFile("services/services.properties", "google.login=fail\n");
    for (int offer = 0; offer < 3; ++offer) {
        win(1);
        press("button-next-large");
        ASSERT_TRUE(waitUntil([this] { return find<InfoDialog>() != nullptr; }));
        EXPECT_TRUE(choices_.empty());
        advance(Slide);
        pressBack();
        advance(Slide);
        press("button-next-large");
        EXPECT_THAT(std::exchange(choices_, {}), ElementsAre(CallbackType::CompleteNextLevel));
    }
    win(1);
    press("button-next-large");
    EXPECT_THAT(choices_, ElementsAre(CallbackType::CompleteNextLevel));
}

TEST_F(LevelCompleteOnline, AWinReachesTheLeaderboardsTheAchievementsAndTheFriends) {
    googlePlus::signIn();
    ASSERT_TRUE(waitUntil(googlePlus::isSignedIn));
    completeLevels(36);
    win(37);
    press("icon-facebook-on");
    press("button-share-normal");

    waitFor("outbox.txt", "I have just completed level 37 with a score of 30500 in Hollo Pikku!");
    const GameSettings::Leaderboards& boards = GameSettings::get().leaderboards;
    EXPECT_THAT(waitFor("scores/google-1.properties", boards.overall + "=66500"),
                HasSubstr(boards.episodes[1] + "=30500"));

    // Levels 4 to 37 make 102 stars.
    std::string unlocked;
    for (const achievement::Id id : {achievement::spring_stars, achievement::gate_unlock,
                                     achievement::star_collector, achievement::what_a_share}) {
        unlocked.append(static_cast<const std::string&>(id)).append("\n");
    }
    EXPECT_EQ(waitFor("achievements/google-1.txt", achievement::what_a_share), unlocked);
}

} // namespace
