/*
 * Sends requests through the Facebook, Google and Parse wrappers and compares the events,
 * preference keys and outbox lines that result. For events, hear() subscribes first, then the
 * request is made, and answers() waits for the services, steps the game and hands over what was
 * heard while emptying the record. Tests that look at keys wait with settle() instead. The
 * settings and files of services_ decide how a request ends, so they have to be in place before it
 * is made.
 */
#include "bridge/QOJniCall.h"
#include "components/PreferenceKeys.h"
#include "engine/render/Image.h"
#include "game/services/ServicesTest.h"
#include "images/QODownloadImage.h"
#include "services/Facebook.h"
#include "services/GooglePlus.h"
#include "services/parse/Parse.h"

#include <fstream>

namespace {

using namespace facebook::event;
using namespace googlePlus::event;
using namespace parse::event;
namespace key = preferences::key;

using SocialTest = OnlineTest;

// Runs on the fixture without services, so there is nobody to grant a request.
TEST_F(OfflineTest, EveryRequestEndsInItsFailure) {
    // GameRequestDialogDidCompleteAskLife is heard as well, though no case expects it: a request
    // for a life that completed offline would show up as an extra line.
    hear(LogInFail, FailFetchInvitableFriend, FailFetchPlayerFriend, SignInFailed, SubmitGameData,
         RetrieveGameData, ResetGameData, GetGiftCodeFailed, GameRequestDialogDidCompleteAskLife,
         GameRequestDialogDidFail);
    const std::vector<std::pair<std::function<void()>, Lines>> requests{
        {facebook::logIn, {"LogInFail"}},
        {facebook::fetchInvitableFriendList, {"FailFetchInvitableFriend"}},
        {facebook::fetchPlayerFriendList, {"FailFetchPlayerFriend"}},
        {googlePlus::signIn, {"SignInFailed"}},
        {parse::submitGameData, {"SubmitGameData 0"}},
        {parse::retrieveGameData, {"RetrieveGameData 0"}},
        {parse::resetGameData, {"ResetGameData 0"}},
        {[] { parse::findGiftcode("code"); }, {"GetGiftCodeFailed"}},
        {[] { facebook::sendRequestLife("aino", RequestType::AskLife); },
         {"GameRequestDialogDidFail"}},
    };
    for (const auto& [request, expected] : requests) {
        request();
        // answers() empties the record, so each request is judged by its own events. An event with
        // an argument reads as key, space, value: "SubmitGameData 0" carries a 0.
        EXPECT_EQ(answers(), expected);
    }
    EXPECT_FALSE(facebook::isLoggedIn() || googlePlus::isSignedIn());
    EXPECT_EQ(facebook::getCurrentUsername() + googlePlus::getCurrentUserImageUrl(), "");
}

TEST_F(SocialTest, FacebookLoginEndsAsTheFolderSays) {
    hear(LogInSuccessNewUser, LogInSuccess, LogInFail, LogInCancel, LogOut);
    // The order matters: "success" comes twice because the first one makes a new user and the
    // second finds that user known.
    const std::pair<const char*, const char*> logins[]{{"fail", "LogInFail"},
                                                       {"cancel", "LogInCancel"},
                                                       {"success", "LogInSuccessNewUser"},
                                                       {"success", "LogInSuccess"}};
    for (const auto& [outcome, event] : logins) {
        services_.set("facebook.login", outcome);
        facebook::logIn();
        EXPECT_EQ(answers(), Lines{event});
        EXPECT_EQ(facebook::isLoggedIn(), outcome == std::string("success")) << outcome;
    }
    EXPECT_EQ(facebook::getCurrentUserId() + " " + facebook::getCurrentUsername(), "robin Robin");

    facebook::logOut();
    EXPECT_EQ(answers(), Lines{"LogOut"});
    // Restoring must find nothing after a logout, or the player would be logged in again at the
    // next launch.
    qo::callStatic("com/kelvaro/hollopikku/FacebookManager", "restoreLogin");
    EXPECT_FALSE(facebook::isLoggedIn());
}

TEST_F(SocialTest, AnEarlierLaunchsFacebookLoginIsTakenUp) {
    // Stands for what an earlier launch left behind; restoreLogin reads it without any call of
    // logIn.
    support::writeFile("facebook-login", "robin");
    qo::callStatic("com/kelvaro/hollopikku/FacebookManager", "restoreLogin");
    EXPECT_TRUE(facebook::isLoggedIn());
}

TEST_F(SocialTest, TheExamplesFriendsAndRequestsReachTheKeysOnce) {
    // The files are copied before the logins, so that whatever is fetched from then on comes from
    // them.
    for (const char* name : {"friends.txt", "requests.txt"}) {
        std::filesystem::copy_file(support::buildFolder() / "example-services" / name,
                                   services_.folder() / name);
    }
    services_.logInToFacebook();
    services_.signInToGoogle();
    facebook::readRequest();
    services_.settle();

    EXPECT_EQ(facebook::friendsListPassLevel(4), "Aino, Mateo");
    EXPECT_EQ(key::FacebookPlayerScore.get("mateo", 2), 28100);
    EXPECT_EQ(key::FacebookPlayerGoogleId.get("aino"), "g-aino");
    EXPECT_EQ(key::InvitableFriendCount.get(), 2);
    EXPECT_EQ(key::InvitableFriendName.get(1), "Omar");
    EXPECT_EQ(key::GooglePlayerId.get(2), "g-kenji");
    EXPECT_EQ(key::GooglePlayerScore.get("g-kenji", 5), 25200);
    EXPECT_EQ(key::ReceivedHeartCount.get("aino"), 2);
    EXPECT_EQ(key::AskForLifeCount.get("mateo"), 1);
    EXPECT_EQ(key::NumAcceptHelpUnlockGate.get(BgmInfo::Spring), 1);
    EXPECT_TRUE(key::RequestHelpUnlockGate.get(BgmInfo::Spring, "mateo"));

    for (const std::string& url :
         {key::FacebookPlayerImageUrl.get("zuri"), facebook::getCurrentUserAvatarUrl()}) {
        // Empty means no answer yet, false means an answer without a texture. The wait ends on any
        // answer, and its ASSERT keeps the value from being read while there is none.
        std::optional<bool> loaded;
        qo::downloadImage(url, [&](engine::Texture* texture) { loaded = texture != nullptr; });
        ASSERT_TRUE(waitUntil([&] { return loaded.has_value(); }));
        EXPECT_TRUE(*loaded) << url;
    }

    facebook::logOut();
    googlePlus::signOut();
    services_.settle();
    // Logging out of both networks clears both friend lists; the sum is zero only when neither
    // count is left over.
    EXPECT_EQ(key::FacebookPlayerCount.get() + key::GooglePlayerCount.get(), 0);
}

TEST_F(SocialTest, ABadFriendListFailsAndLeavesTheLastOne) {
    services_.addFriends(2).logInToFacebook();
    hear(DoneFetchPlayerFriend, FailFetchPlayerFriend);
    // The first row has a word where the second has a number; the second row has a path that
    // climbs out of its folder with "../". Either must be refused as a whole.
    for (const char* row : {"a | | A | | many", "a | | A | ../device-id | 1"}) {
        services_.write("friends.txt", row);
        facebook::fetchPlayerFriendList();
        EXPECT_EQ(answers(), Lines{"FailFetchPlayerFriend"}) << row;
        // The two friends added at the start are still there, so a bad list is rejected before it
        // replaces the good one.
        EXPECT_EQ(key::FacebookPlayerCount.get(), 2);
    }
}

TEST_F(SocialTest, EachKindOfRequestCompletesWithItsOwnEvent) {
    services_.logInToFacebook();
    hear(GameRequestDialogDidCompleteInvite, GameRequestDialogDidCompleteSendLife,
         GameRequestDialogDidCompleteAskLife, GameRequestDialogDidCompleteRequestHelpUnLockGate,
         GameRequestDialogDidCompleteAcceptHelpUnLockGate);
    facebook::openInviteDialog("a,b");
    facebook::sendRequestLife("c", RequestType::SendLife);
    facebook::sendRequestLife("d", RequestType::AskLife);
    // The values 2 to 4 ask for help and 5 to 7 accept it, three gates each. The event carries the
    // gate counted from 0, so type 4 ends in "RequestHelpUnLockGate 2" and type 5 in
    // "AcceptHelpUnLockGate 0".
    for (int type = 2; type <= 7; ++type) {
        facebook::sendRequestFriendsHelp("e", static_cast<RequestType>(type));
    }

    Lines expected;
    for (const char* ending :
         {"Invite", "SendLife", "AskLife", "RequestHelpUnLockGate 0", "RequestHelpUnLockGate 1",
          "RequestHelpUnLockGate 2", "AcceptHelpUnLockGate 0", "AcceptHelpUnLockGate 1",
          "AcceptHelpUnLockGate 2"}) {
        expected.push_back(std::string("GameRequestDialogDidComplete") + ending);
    }
    EXPECT_EQ(answers(), expected);
    // The invitation went out first, and its two recipients share a single outbox line.
    EXPECT_EQ(services_.outbox().front(), "invite_tumblechew | a,b");
}

TEST_F(SocialTest, FriendsAskForHelpWithTheirOwnGates) {
    services_.logInToFacebook();
    services_.addRequest("aino", "ask-help-autumn").addRequest("zuri", "ask-help-winter");
    services_.addRequest("zuri", "ask-help-summer");
    facebook::readRequest();
    services_.settle();
    // The error line is expected, so it is taken out of the log; the request itself must not touch
    // any gate, as the loop below shows.
    EXPECT_EQ(support::capturedLog().take("ask-help-summer"), 1) << "the summer has no gate";
    for (const Episode& gate : Episode::List) {
        // Addresses are compared, so Episode::List has to yield the very objects that BgmInfo
        // names, not copies. Each friend's key is true for one gate and false for the others.
        EXPECT_EQ(key::RequestHelpUnlockGate.get(gate, "aino"), &gate == &BgmInfo::Autumn);
        EXPECT_EQ(key::RequestHelpUnlockGate.get(gate, "zuri"), &gate == &BgmInfo::Winter);
        EXPECT_EQ(key::NumAcceptHelpUnlockGate.get(gate), 0) << "nobody has helped the player";
    }
}

TEST_F(SocialTest, RequestsFailOrAreCancelledAsTheFolderSays) {
    services_.logInToFacebook();
    // A name after "facebook.requests." sets the outcome for that recipient alone.
    services_.set("facebook.requests.b", "fail").set("facebook.requests.c", "cancel");
    hear(GameRequestDialogDidCompleteSendLife, GameRequestDialogDidCompleteAcceptHelpUnLockGate,
         GameRequestDialogDidFail, GameRequestDialogDidCancel);
    facebook::sendRequestLife("a", RequestType::SendLife);
    facebook::sendRequestLife("b", RequestType::SendLife);
    facebook::sendRequestFriendsHelp("c", RequestType::AcceptHelpSpringGate);
    // One failing recipient fails the whole request: "a" would succeed alone, but "b" is set to
    // fail.
    facebook::sendRequestFriendsHelp("a,b", RequestType::AcceptHelpAutumnGate);
    EXPECT_EQ(answers(), (Lines{"GameRequestDialogDidCompleteSendLife", "GameRequestDialogDidFail",
                                "GameRequestDialogDidCancel", "GameRequestDialogDidFail"}));

    // The setting without a name now covers everybody, and the one for "d" goes before it: "a" is
    // cancelled while "d" completes.
    services_.set("facebook.requests", "cancel").set("facebook.requests.d", "success");
    facebook::sendRequestLife("a", RequestType::SendLife);
    facebook::sendRequestFriendsHelp("d", RequestType::AcceptHelpWinterGate);
    EXPECT_EQ(answers(), (Lines{"GameRequestDialogDidCancel",
                                "GameRequestDialogDidCompleteAcceptHelpUnLockGate 2"}));
    // Only completed requests are in the outbox. The failed request to "a,b" left nothing, not
    // even for "a".
    EXPECT_EQ(services_.outbox(),
              (Lines{"life_tumblechew | a", "accept_help_unclock_WINTER_gate_tumblechew | d"}));
}

TEST_F(SocialTest, ADeletedRequestNeverArrives) {
    services_.logInToFacebook();
    // Two equal requests are filed and one is deleted by its id before reading, so a count of 1
    // shows that the other still arrived.
    services_.addRequest("aino", "life").addRequest("aino", "life");
    facebook::deleteRequest("1");
    facebook::readRequest();
    services_.settle();
    EXPECT_EQ(key::ReceivedHeartCount.get("aino"), 1);
}

TEST_F(SocialTest, SharesGoOutOnlyWhenSignedIn) {
    googlePlus::post("unsent");
    facebook::shareContent("unsent", "", "", "");
    EXPECT_EQ(services_.outbox(), Lines{});

    services_.logInToFacebook();
    services_.signInToGoogle();
    EXPECT_EQ(googlePlus::getCurrentUserId() + " " + googlePlus::getCurrentUsername(),
              "g-robin Robin");
    googlePlus::post("Hyvää 🐒");
    // The outbox is compared in order, so the Google post is given time to arrive before the
    // Facebook shares.
    services_.settle();
    facebook::shareContent("title", "two\nlines", "link", "image");
    // Two pixels of four bytes each, with different colour values, so that swapped channels or
    // swapped pixels would be noticed. Both are opaque, so multiplying by alpha would change
    // nothing.
    engine::Bitmap pixels{.width = 2, .height = 1, .bytes = {255, 128, 0, 255, 1, 2, 3, 255}};
    facebook::shareImage(engine::Image::create(pixels));

    const Lines sent = services_.outbox();
    // An outbox entry is one line, which is why the line break in the description arrives as a
    // space. The ASSERT also guards the use of sent[2] below.
    ASSERT_THAT(sent, testing::ElementsAre("google post | Hyvää 🐒",
                                           "facebook share | title | two lines | link | image",
                                           testing::StartsWith("facebook image | ")));
    // The line ends in a path that starts at "shared/" and is relative to the state folder.
    std::ifstream file(services_.folder() / "state" / sent[2].substr(sent[2].find("shared/")));
    const auto* shared =
        engine::Image::createFromData(std::string(std::istreambuf_iterator(file), {}));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->bitmap().bytes, pixels.bytes);
}

TEST_F(SocialTest, GiftCodesAndReferralsMakeTheRoundTrip) {
    hear(GetGiftCodeSuccess, GetGiftCodeFailed, checkRewardAfterReferCallback);
    // Nothing waits between these calls, so they have to be answered in the order they were made.
    // The first search fails because the code is not saved yet, the second finds it; the check
    // gives 1 after the increase and 0 after the reset.
    parse::findGiftcode("PEAR");
    parse::saveGiftCode("PEAR", "robin", "gem", 5);
    parse::findGiftcode("PEAR");
    parse::increaseNumUserAcceptReferCode("PEAR");
    parse::checkAcceptReferCode("PEAR");
    parse::resetAcceptReferCode("PEAR");
    parse::checkAcceptReferCode("PEAR");
    EXPECT_EQ(answers(),
              (Lines{"GetGiftCodeFailed", "GetGiftCodeSuccess PEAR",
                     "checkRewardAfterReferCallback 1", "checkRewardAfterReferCallback 0"}));
}

} // namespace
