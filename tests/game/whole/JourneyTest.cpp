/*
 * Plays the whole game in order by touching what is on the screen, with stored solutions for the
 * levels. For each episode the test enters from the map, wins level after level through the "next"
 * button, and then passes the gate to the following episode. Each helper expects the screen on
 * which the one before it ended, so their order is fixed. The helpers stop at their first fatal
 * failure, and the test wraps each call so that it stops too.
 */
#include "common/level-dialogs/LevelComplete.h"
#include "common/level-dialogs/LevelIntro.h"
#include "components/GPreferences.h"
#include "interfaces/world-scene/gates/GateSprite.h"
#include "interfaces/world-scene/scenes/EpisodeLayer.h"
#include "interfaces/world-scene/widgets/LevelButton.h"
#include "support/game/MapTest.h"
#include "support/play/LevelPlayer.h"

namespace {

constexpr int LevelsWithoutStars = 3;

/// From the first launch to the end, by touch alone.
class JourneyTest : public support::MapTest {
protected:
    /// From the map into the first level of its episode.
    void enterEpisode(const Episode& episode) {
        ASSERT_TRUE(advanceTo<WorldScene>());
        ASSERT_EQ(find<EpisodeLayer>()->getEpisode(), episode);
        // The button is counted within the episode, so it is 1 each time, while the level numbers
        // run on through the game.
        tapOnMap(&find<EpisodeLayer>()->getLevelButton(1));
        ASSERT_TRUE(advanceTo<LevelIntro>());
        advance(Slide);
        press("button-play-large");
    }

    void winAndGoOn(int level) {
        GameScene* scene = advanceTo<GameScene>();
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->getLevel(), level);
        ASSERT_TRUE(
            support::LevelPlayer(*this).play(*scene, support::Solution::of(level).taps).won());

        ASSERT_TRUE(advanceTo<LevelComplete>());
        advance(Slide);
        // Another dialog may lie over the result; it has to go before the "next" button can be
        // pressed.
        if (shows("Later")) {
            pressText("Later");
            advance(Slide);
        }
        press("button-next-large");
    }

    void passTheGate() {
        ASSERT_TRUE(advanceTo<WorldScene>());
        tapOnMap(find<GateSprite>());
        // Waits for the old map to go away, since enterEpisode would otherwise find it still
        // standing and take it for the next one.
        ASSERT_TRUE(advanceUntil([this] { return !find<WorldScene>(); }));
    }
};

TEST_F(JourneyTest, EveryLevelAndEveryGate) {
    launch();
    ASSERT_TRUE(advanceTo<HomeScene>());
    press("button-start");

    int level = 1;
    for (const Episode& episode : Episode::List) {
        ASSERT_NO_FATAL_FAILURE(enterEpisode(episode)) << episode.getName();
        for (; level <= episode.getLastLevel(); ++level) {
            ASSERT_NO_FATAL_FAILURE(winAndGoOn(level)) << "level " << level;
        }
        // After the last episode level is TotalLevels + 1, and there is no gate left to pass.
        if (level <= Episode::TotalLevels) {
            ASSERT_NO_FATAL_FAILURE(passTheGate()) << episode.getName();
        }
    }

    ASSERT_TRUE(advanceTo<WorldScene>());
    EXPECT_EQ(find<EpisodeLayer>()->getEpisode(), Episode::List.back());
    EXPECT_EQ(preferences::getLastLevel(), Episode::TotalLevels);
    // Every level adds 3 to the total except LevelsWithoutStars of them, which add nothing.
    EXPECT_EQ(preferences::getTotalBonus(), 3 * (Episode::TotalLevels - LevelsWithoutStars));
    EXPECT_EQ(Item::Life.get(), 20);
}

} // namespace
