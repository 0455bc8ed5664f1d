/*
 * Checks achievements and the sign-in to the game services, including calls made while Java
 * replaces the object behind them. Progress is counted even when nobody is signed in, and what was
 * missed is unlocked once a counter is touched again after the sign-in.
 */
#include "GameSettings.h"
#include "bridge/QOJniCall.h"
#include "components/store/StoreItems.h"
#include "game/services/ServicesTest.h"
#include "services/AchievementManager.h"
#include "services/GameServicesUtils.h"
#include "services/GooglePlus.h"

#include <thread>

namespace {

using kq::GameServicesUtils;

using GameServicesTest = OnlineTest;

TEST_F(GameServicesTest, ASeriesUnlocksAtItsThresholdsAndMakesUpForTimeSignedOut) {
    using namespace achievement;
    AchievementManager* manager = AchievementManager::getInstance();
    manager->increaseCounter(hot_girl, 5);
    services_.settle();
    services_.signInToGoogle();
    manager->increaseCounter(wood_breaker, 49);
    manager->increaseCounter("no series", 5000);
    EXPECT_EQ(services_.achievements(), Lines{});

    manager->increaseCounter(wood_breaker, 1);
    EXPECT_EQ(services_.achievements(), Lines{wood_breaker});
    // The counter now stands at 49 + 1 + 4949 = 4999, which unlocks the second member of the
    // series and no further one.
    manager->increaseCounter(wood_breaker, 4949);
    // Adding nothing still compares the counter with its thresholds, which unlocks what was earned
    // while signed out.
    manager->increaseCounter(hot_girl, 0);
    Item::Gem = 1000;
    EXPECT_EQ(services_.achievements(), (Lines{wood_breaker, wood_smasher, hot_girl, millionaire}));
}

TEST_F(GameServicesTest, TheSeriesHoldThirtyEightDifferentAchievements) {
    // A set drops duplicates, so an achievement shared by two series would bring the total below
    // 38.
    std::set<std::string> members;
    for (const auto& [name, id] : GameSettings::get().achievements) {
        for (const std::string& member :
             AchievementManager::getInstance()->getUnlockableAchievements(id, 5000)) {
            members.insert(member);
        }
    }
    EXPECT_EQ(members.size(), 38U);
}

TEST_F(GameServicesTest, TheSignInIsRememberedUntilASignOut) {
    GameServicesUtils* games = GameServicesUtils::getInstance();
    hear(googlePlus::event::SignInSuccessful, googlePlus::event::SignInFailed);
    games->persistLogin();
    EXPECT_EQ(answers(), Lines{});
    games->logIn();
    EXPECT_EQ(answers(), Lines{"SignInSuccessful"});
    EXPECT_TRUE(games->isLoggedIn());

    services_.set("google.login", "fail");
    // A failed attempt must not erase the remembered sign-in, so the second launch tries again.
    // Only the sign-out below ends the attempts.
    for (int launch = 0; launch < 2; ++launch) {
        games->persistLogin();
        EXPECT_EQ(answers(), Lines{"SignInFailed"});
    }

    googlePlus::signOut();
    services_.settle();
    games->persistLogin();
    EXPECT_EQ(answers(), Lines{});
}

TEST_F(GameServicesTest, TheJavaObjectCanBeReplacedDuringCalls) {
    services_.signInToGoogle();
    std::atomic<bool> replacing = true;
    // Declared after the flag, so if the assertion ends the test early, the thread is joined
    // before the flag it writes is destroyed.
    const std::jthread javaThread([&] {
        for (int round = 0; round < 50; ++round) {
            qo::callStatic("com/kelvaro/hollopikku/AppActivity", "onCreate");
            // Asks for a collection after each replacement, so that a reference kept to an old
            // object is more likely to show.
            qo::callStatic("java/lang/System", "gc");
        }
        replacing = false;
    });
    while (replacing) {
        ASSERT_TRUE(GameServicesUtils::getInstance()->isLoggedIn());
    }
}

} // namespace
