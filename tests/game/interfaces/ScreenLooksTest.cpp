/*
 * Goes through the screens outside the levels offscreen, once for each window size, and saves a
 * picture of each. One test follows the launch up to the first map, one travels along the maps,
 * and one opens the dialogs, first offline and then with a login, friends and requests. Apart from
 * reaching the screens and a limit on draw calls, nothing in the pictures is judged here.
 */
#include "common/LifeDialog.h"
#include "common/LifeExtensionDialog.h"
#include "common/OptionDialog.h"
#include "common/ResetDialog.h"
#include "common/friends/FriendInfoNode.h"
#include "common/friends/FriendScrollView.h"
#include "common/level-dialogs/LevelIntro.h"
#include "common/shop-dialog/ShopDialog.h"
#include "common/social-dialogs/FacebookInviteDialog.h"
#include "common/social-dialogs/MessageDialog.h"
#include "engine/core/Text.h"
#include "interfaces/home-scene/HomeScene.h"
#include "interfaces/splash-scene/GameSplash.h"
#include "interfaces/world-scene/boxes/MailDialog.h"
#include "interfaces/world-scene/gates/RequireDialog.h"
#include "support/game/MapTest.h"
#include "support/game/Services.h"

namespace {

using engine::Size;

// Upper limit for a single frame, checked at each stop along the maps.
constexpr int MostDrawCallsOnTheMap = 60;

/// Leaves a picture of every screen outside the levels. Any missing asset fails it by its log line.
class ScreenLooks : public support::MapTest, public testing::WithParamInterface<Size> {
protected:
    ScreenLooks() : MapTest(Graphics::Offscreen, GetParam()) {}

    void shoot(const std::string& name) {
        // %g writes a whole width without decimals, so "reset" at 960 becomes "reset-960".
        screenshot(engine::format("%s-%g", name.c_str(), GetParam().width));
    }

    void shoot(const std::string& name, qo::Dialog* dialog) {
        open(dialog);
        shoot(name);
        // The dialog is hidden and given time to slide away, so that it is not in the next
        // picture.
        dialog->hide();
        advance(Slide);
    }

    // Runs once offline and once online; the suffix keeps the second set from taking the names of
    // the first.
    void shootFriendDialogs(const std::string& suffix) {
        shoot("lives" + suffix, LifeExtensionDialog::openNode());
        shoot("ask-lives" + suffix, LifeDialog::openNode(LifeDialogType::AskLife));
        shoot("ask-help" + suffix, LifeDialog::openNode(LifeDialogType::AutumnGate));
        shoot("invite" + suffix, FacebookInviteDialog::openNode());
        shoot("inbox" + suffix, MessageDialog::openNode());
        shoot("ranking" + suffix, LevelIntro::openNode(3));
        shoot("options" + suffix, OptionDialog::openNode());
    }
};

TEST_P(ScreenLooks, FromLaunchToTheMap) {
    launch();
    advance(1);
    shoot("front-company");
    ASSERT_TRUE(advanceTo<GameSplash>());
    shoot("front-splash");
    ASSERT_TRUE(advanceTo<HomeScene>());
    advance(4);
    press("button-gear");
    press("button-fanpage");
    advance(Slide);
    shoot("front-home");
    WorldScene::Builder().open();
    // Catches the change of scene midway, since the map is waited for only after the picture.
    advance(1.2F);
    shoot("front-curtain");
    ASSERT_TRUE(advanceTo<WorldScene>());
    shoot("front-first-map");
}

TEST_P(ScreenLooks, TheWholeLengthOfEveryMap) {
    for (const Episode& episode : Episode::List) {
        completeLevels(episode.getLastLevel(), 2);
        // Five stops lead up to the last level: an episode that ends at 36 is seen at 1, 11, 22,
        // 29 and 36.
        for (const int levelsBeforeEnd : {35, 25, 14, 7, 0}) {
            const int level = episode.getLastLevel() - levelsBeforeEnd;
            openMap(level);
            advance(3);
            // The padded number keeps the files in the order of the levels.
            shoot(engine::format("map-%03d", level));
            EXPECT_LE(drawFrame().drawCalls, MostDrawCallsOnTheMap) << "at level " << level;
        }
    }
}

TEST_P(ScreenLooks, DialogsOfTheMap) {
    completeLevels(8, 2);
    openMap(5);
    shootFriendDialogs("-offline");
    shoot("shop-items", shop::ShopDialog::openNode(shop::ShopCategory::Item));
    shoot("shop-gems", shop::ShopDialog::openNode(shop::ShopCategory::Gem));
    shoot("reset", ResetDialog::openNode());
    shoot("mail", MailDialog::openNode());
    shoot("gate", RequireDialog::openNode("Unlock spring gate", Episode::at(0), 200, 3, 1, 90, 72));

    // Created only after the offline pictures, which must show the game without a login.
    support::Services services(*this);
    services.logInToFacebook();
    shoot("invite-empty", FacebookInviteDialog::openNode());
    shoot("ranking-empty", LevelIntro::openNode(9));

    services.addFriends(4).addInvitableFriends(8);
    // Names that strain the layout: a very long one, one in Japanese script and an empty one.
    services.addFriend({"long", "Maximiliana Featherstonehaugh-Cholmondeley", {1, 2, 30000}});
    services.addFriend({"far", "山田 太郎", {1, 2, 500}}).addFriend({"nameless", "", {1, 2, 400}});
    services.addRequest("friend1", "life").addRequest("friend2", "ask-life");
    services.addRequest("friend2", "ask-help-spring").addRequest("friend3", "ask-help-autumn");
    services.addRequest("friend4", "ask-help-winter").addRequest("long", "life");
    // A second login, because there were no friends or requests yet at the first.
    services.logInToFacebook();
    openMap(9);
    setLives(12);
    // The condition never holds, so this is a plain wait of 0.3 seconds.
    waitUntil([] { return false; }, 0.3F);
    shoot("map-friends");
    shootFriendDialogs("-online");

    // The rest of the inbox: the winter gate and a long name.
    auto* inbox = MessageDialog::openNode();
    open(inbox);
    const auto* rows = find<FriendScrollView>();
    // Dragging the fourth row to where the first one is scrolls the list by three rows.
    drag(placeOf(rows->getInfoNode(3)), placeOf(rows->getInfoNode(0)));
    advance(Slide);
    shoot("inbox-online-end");
    inbox->hide();
    advance(Slide);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLooks,
                         testing::Values(Size{1136, 640}, Size{960, 640}, Size{854, 640}));

} // namespace
