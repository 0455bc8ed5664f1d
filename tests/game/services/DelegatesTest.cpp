/*
 * Presses the account and cloud buttons of a host object and checks the message, analytics and
 * icon updates that follow. The host implements three delegates at once and funnels both icon
 * callbacks into one counter. The main test is a single session told as a table: each row starts
 * from the login state the previous row left, so rows cannot be reordered or removed freely.
 */
#include "common/WaitingScene.h"
#include "game/services/ServicesTest.h"
#include "scenes/QODialogManager.h"
#include "services/Facebook.h"
#include "services/FacebookDelegate.h"
#include "services/GooglePlusDelegate.h"
#include "services/parse/ParseDelegate.h"

namespace {

struct Host final : FacebookDelegate, GooglePlusDelegate, ParseDelegate {
    void updateFacebookIcon() override { ++iconUpdates; }
    void updateGooglePlusIcon() override { ++iconUpdates; }

    int iconUpdates = 0;
};

class DelegatesTest : public OnlineTest {
protected:
    // Dialogs and services take turns because each can wait for the other: a dialog may start a
    // request whose answer then opens the next dialog. One pass of each would stop halfway.
    void letDialogsAndServicesRun() {
        for (int round = 0; round < 3; ++round) {
            advance(1);
            services_.settle();
        }
    }

    Host host_;
};

TEST_F(DelegatesTest, EachPressEndsInItsMessage) {
    struct Case {
        const char* setting;
        const char* value;
        std::function<void(Host&)> press;
        const char* message;
        Lines events;
        int iconUpdates;
    };
    // The first save fails although the cloud is up, because nobody is logged in. The same press
    // succeeds after the Facebook login, and a further press on the Facebook button then logs out.
    // Icons change only when the login state does, so failed and cancelled logins expect 0.
    const Case cases[]{
        {"cloud",
         "up",
         &Host::pressedSave,
         "Failed to save game",
         {"Parse | Click | Save button"},
         0},
        {"facebook.login",
         "fail",
         &Host::pressedFacebook,
         "Failed to connect to Facebook",
         {"Facebook | Click | Login button", "Facebook | Login | Fail"},
         0},
        {"facebook.login",
         "cancel",
         &Host::pressedFacebook,
         "Cancelled connecting to Facebook",
         {"Facebook | Click | Login button", "Facebook | Login | Cancel"},
         0},
        {"facebook.login",
         "success",
         &Host::pressedFacebook,
         "Connected to Facebook",
         {"Facebook | Click | Login button", "Facebook | Login | Success"},
         1},
        {"cloud", "up", &Host::pressedSave, "Saved game", {"Parse | Click | Save button"}, 0},
        {"cloud", "up", &Host::pressedLoad, "Loaded game", {"Parse | Click | Load button"}, 0},
        {"cloud",
         "down",
         &Host::pressedLoad,
         "Failed to load game",
         {"Parse | Click | Load button"},
         0},
        {"cloud",
         "up",
         &Host::pressedFacebook,
         "Disconnected to Facebook",
         {"Facebook | Click | Logout button", "Facebook | Logout | "},
         1},
        {"google.login",
         "fail",
         &Host::pressedGooglePlus,
         "Failed to connect to Google Play Games",
         {"Google+ | Click | Login button", "Google+ | Login | Fail"},
         0},
        {"google.login",
         "success",
         &Host::pressedGooglePlus,
         "Connected to Google Play Games",
         {"Google+ | Click | Login button", "Google+ | Login | Success"},
         1},
        {"cloud",
         "up",
         &Host::pressedGooglePlus,
         "Disconnected to Google Play Games",
         {"Google+ | Click | Logout button", "Google+ | Logout | "},
         1},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.message);
        services_.set(step.setting, step.value);
        // Discards hits left by the previous case.
        support::takeAnalytics();
        step.press(host_);
        letDialogsAndServicesRun();

        EXPECT_EQ(visibleTexts(), Lines{step.message});
        EXPECT_FALSE(find<WaitingScene>());
        // Reads the counter and sets it back to zero in one step, so the next case starts its own
        // count.
        EXPECT_EQ(std::exchange(host_.iconUpdates, 0), step.iconUpdates);
        Lines hits = support::takeAnalytics();
        // Screen views are dropped because the table lists only events.
        std::erase_if(hits, [](const std::string& hit) { return hit.starts_with("screen"); });
        Lines expected;
        for (const std::string& event : step.events) {
            expected.push_back("event | " + event + " | -1");
        }
        EXPECT_EQ(hits, expected);

        // The message has to be gone before the next press, since the visible texts are compared
        // as a whole.
        qo::DialogManager::getInstance()->hideDialog();
        advance(1);
    }
}

TEST_F(DelegatesTest, OnlyAHostThatIsWaitingHearsAResult) {
    host_.pressedFacebook();
    letDialogsAndServicesRun();
    // This login is not started by a press on the host, so the count stays at the one update the
    // press earned.
    services_.logInToFacebook();
    EXPECT_EQ(host_.iconUpdates, 1);

    // The host is destroyed at the end of this statement, while its logout is still under way. The
    // logout must complete all the same, without a message and without reaching the destroyed
    // host.
    std::make_unique<Host>()->pressedFacebook();
    letDialogsAndServicesRun();
    EXPECT_FALSE(facebook::isLoggedIn());
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("Disconnected to Facebook")));
}

} // namespace
