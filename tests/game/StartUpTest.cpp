/*
 * Checks how the game reacts when it is started, sent to the background and brought back, and what
 * its settings file must hold. The start-up tests call the application's callbacks by hand on a
 * game that the fixture has already launched once, then read the stored values, the director or
 * the audio. The last two tests look at the settings alone.
 */
#include "GameSettings.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/audio/Audio.h"
#include "engine/files/FileSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "support/game/GameTest.h"
#include "utils/ProjectUtils.h"

#include <set>

namespace {

using engine::Application;
using engine::FileSystem;
using StartUpTest = support::GameTest;
namespace key = preferences::key;

TEST_F(StartUpTest, OnlyTheFirstLaunchFillsTheLives) {
    EXPECT_EQ(Item::Life.get(), 20);
    Item::Life = 3;
    // Differs from Next, so the check below proves that a launch resets it.
    key::LookAtMode.set(LookAtLevel::LastPlayed);

    // This is the second launch, so the count reads 2 and the 3 lives stay instead of going back
    // to 20.
    Application::current()->onStart();
    EXPECT_EQ(Item::Life.get(), 3);
    EXPECT_EQ(key::AppLaunchCount.get(), 2);
    EXPECT_EQ(key::LookAtMode.get(), LookAtLevel::Next);
}

TEST_F(StartUpTest, TheGameMakesItsOwnViewOnlyWhenThePlatformGaveNone) {
    engine::Director& director = engine::Director::instance();
    engine::View* platformView = director.view();
    EXPECT_EQ(platformView->title(), "Hollo Pikku");

    // setMaker hands back the maker it replaces. Both it and the platform's view are put back
    // before the checks, because later tests share the director.
    const engine::View::Maker platformMaker = engine::View::setMaker({});
    director.setView(nullptr);
    Application::current()->onStart();
    const engine::View* own = director.view();
    // Read while the new view is still the director's. After the swap below, the pointer is only
    // compared, not followed.
    const std::string title = own ? own->title() : "";
    const engine::Size window = director.windowSize();
    director.setView(platformView);
    engine::View::setMaker(platformMaker);

    EXPECT_NE(own, nullptr);
    EXPECT_NE(own, platformView);
    EXPECT_EQ(title, "Hollo Pikku");
    EXPECT_EQ(window, engine::Size(480, 320));
}

TEST_F(StartUpTest, AssetsAreFoundByTheirBareNamesAndBeforeThePlayersFiles) {
    EXPECT_EQ(engine::Director::instance().windowSize(), engine::Size(568, 320));
    // This file has the same name as an asset and must lose to it, while own.txt has no such rival
    // and resolves to the written path.
    support::writeFile("monkey.png", "");
    const std::string own = support::writeFile("own.txt", "");

    EXPECT_TRUE(FileSystem::instance().resolve("monkey.png").ends_with("/levels/hd/monkey.png"));
    EXPECT_EQ(FileSystem::instance().resolve("own.txt"), own);
}

TEST_F(StartUpTest, TheBackgroundHoldsFramesAndSound) {
    bool fired = false;
    show(engine::Node::create());
    scene().scheduleOnce("timer", 0.1F, [&] { fired = true; });

    Application::current()->onBackground();
    advance(1);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(engine::Audio::instance().isPaused());

    Application::current()->onForeground();
    advance(1);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(engine::Audio::instance().isPaused());
}

TEST_F(StartUpTest, TheDeviceIsOfflineAndKeepsItsIdentifier) {
    const std::string id = "123e4567-e89b-12d3-a456-426614174000";
    support::writeFile("device-id", id + "\n");
    EXPECT_EQ(ProjectUtils::getUniqueIdDevice(), id);
    EXPECT_FALSE(ProjectUtils::isNetworkAvailable());
}

TEST(GameSettings, TheShippedFileIsSound) {
    const GameSettings& settings = GameSettings::get();
    EXPECT_EQ(settings.savedGameSalt.size(), 23U);
    EXPECT_EQ(settings.storeSecret.size(), 33U);
    // An odd count could never be reached.
    EXPECT_TRUE(settings.debugTapCount >= 2 && settings.debugTapCount % 2 == 0);

    // A repeated identifier collapses in the set, so two achievements that share one would leave
    // the count short.
    std::set<std::string> identifiers;
    for (const auto& [name, identifier] : settings.achievements) {
        identifiers.insert(identifier);
    }
    EXPECT_EQ(identifiers.size(), 54U);
}

TEST(GameSettings, AnIncompleteFileEndsTheProcess) {
    support::writeFile("Resources-main/settings.json", R"({"storeSecret": "x"})");
    FileSystem::instance().setAssetRoot(FileSystem::instance().writableFolder());
    // The statement runs in a child process, so neither the changed sink nor the exit reaches the
    // other tests.
    EXPECT_EXIT((engine::log::setSink({}), GameSettings::get()), testing::ExitedWithCode(1),
                "settings.json.*savedGameSalt");
}

} // namespace
