/*
 * Follows the player from the splash screens to the home scene and through what can be opened
 * there: the map, the question before leaving, the button rows, the debug scene and the choice
 * between two saved games. Input goes in as presses on named buttons or texts and as taps at a
 * point. Simulated time must pass between steps, since dialogs and rows slide in and out.
 */
#include "GameSettings.h"
#include "common/InfoDialog.h"
#include "common/OptionDialog.h"
#include "components/GPreferences.h"
#include "engine/net/UrlOpener.h"
#include "interfaces/DebugScene.h"
#include "interfaces/splash-scene/GameSplash.h"
#include "support/game/MapTest.h"
#include "support/game/Services.h"

namespace {

using testing::ElementsAre;
using HomeSceneTest = support::MapTest;

TEST_F(HomeSceneTest, TheSplashesTakeTheirTimeAndLeadHome) {
    // Discards what was recorded earlier, so that the list below starts with this launch.
    support::takeAnalytics();
    launch();
    advance(1.9F);
    EXPECT_TRUE(find<AndroidSplashScene>());
    advance(3);
    EXPECT_TRUE(find<GameSplash>());
    ASSERT_TRUE(advanceTo<HomeScene>(1));
    EXPECT_THAT(support::takeAnalytics(),
                ElementsAre("screen | Splash scene", "screen | Home scene"));

    press("button-start");
    ASSERT_TRUE(advanceTo<WorldScene>());
    pressBack();
    EXPECT_TRUE(advanceTo<HomeScene>());
}

TEST_F(HomeSceneTest, TheBackKeyAsksBeforeLeaving) {
    openHome();
    // Answering NO first also shows that the question comes up again at the next press.
    for (const bool leaves : {false, true}) {
        pressBack();
        advance(Slide);
        EXPECT_TRUE(shows("Are you sure you want to exit?"));
        pressText(leaves ? "YES" : "NO");
        advance(Slide);
        EXPECT_EQ(engine::Director::instance().isEnding(), leaves);
    }
}

TEST_F(HomeSceneTest, TheRowsOpenPagesAndCloseAtATapBesideThem) {
    std::vector<std::string> pages;
    // Takes the place of the browser: the address is noted and reported as opened.
    engine::setBrowser([&](const std::string& url) {
        pages.push_back(url);
        return true;
    });
    openHome();
    EXPECT_FALSE(button("button-more-games"));
    press("button-gear");
    advance(Slide);
    press("button-more-games");
    press("button-fanpage");
    advance(Slide);
    press("button-fanpage-facebook");
    const GameSettings::Links& links = GameSettings::get().links;
    EXPECT_THAT(pages, ElementsAre(links.moreGames, links.facebookPage));

    // This point lies beside the buttons, so the tap closes the open row.
    tap({280, 300});
    advance(Slide);
    EXPECT_FALSE(button("button-fanpage-facebook"));
}

TEST_F(HomeSceneTest, OnlyAnUnbrokenSequenceOpensTheDebugScene) {
    openHome();
    const auto alternate = [this](int pairs) {
        for (int pair = 0; pair < pairs; ++pair) {
            press("button-gear");
            advance(0.3F);
            tap({280, 300});
            advance(0.3F);
        }
    };
    // A pair is two taps, one on the gear and one beside it, hence half the count.
    const int pairs = GameSettings::get().debugTapCount / 2;
    alternate(pairs - 1);
    // A second tap beside the buttons in a row breaks the sequence and the count starts over. With
    // a count of 10, 4 pairs before and 4 after it are not enough, but one more pair makes 5
    // unbroken ones.
    tap({280, 300});
    alternate(pairs - 1);
    EXPECT_FALSE(advanceTo<DebugScene>(1));
    alternate(1);
    EXPECT_TRUE(advanceTo<DebugScene>(1));
}

TEST_F(HomeSceneTest, TheAccountQuestionTakesOneAnswerAndHidesItself) {
    support::Services services(*this);
    // The stored game has two levels and 70 gems, which is how the test recognises below whose
    // data was taken.
    services.write("state/cloud/facebook-robin.properties",
                   "levels=5000/0 6000/0\ngems=70\nlives=9\n"
                   "birds=0\nhammers=0\ndevices=elsewhere\n");
    openHome();
    services.logInToFacebook();
    services.settle();
    advance(Slide);
    ASSERT_TRUE(shows("This account has been already linked to another user"));

    pressText("Old Data");
    // Pressed before the first answer has been dealt with. Level 2 and the 70 gems show that the
    // first answer stands.
    pressText("Current Data");
    services.settle();
    advance(2 * Slide);
    EXPECT_EQ(preferences::getLastLevel(), 2);
    EXPECT_EQ(Item::Gem.get(), 70);
    EXPECT_FALSE(shows("Old Data"));
}

} // namespace
