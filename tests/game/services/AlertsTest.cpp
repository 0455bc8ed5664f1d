/*
 * Checks the rating prompt and the notices that tell the player how a request to the online
 * services ended. The fixture draws offscreen so that pictures can be taken, and a shared helper
 * waits for a notice, reads it and dismisses it. Since each notice is closed before the next
 * request, the texts read belong to one request at a time.
 */
#include "GameSettings.h"
#include "common/InfoDialog.h"
#include "components/PreferenceKeys.h"
#include "engine/net/UrlOpener.h"
#include "engine/render/ColorLayer.h"
#include "game/services/ServicesTest.h"
#include "plugins/Alert.h"
#include "services/Facebook.h"
#include "services/GameServicesUtils.h"
#include "services/GooglePlus.h"
#include "services/ReviewHandler.h"

namespace {

using preferences::key::CurrentReviewState;
using testing::Contains;

class AlertsTest : public OnlineTest {
protected:
    AlertsTest() : OnlineTest(Graphics::Offscreen) {}

    void SetUp() override {
        OnlineTest::SetUp();
        // A plain backdrop, so that the pictures show the alerts against a colour.
        scene().addChild(engine::ColorLayer::create({150, 210, 240}));
    }

    /// The texts of the notice that Java shows, which is then closed.
    Lines notice(const char* picture = nullptr) {
        // The services must finish first, since their answer brings up the notice, and then time
        // passes so that it is on screen. The texts are collected before the tap because closing
        // removes them.
        services_.settle();
        advance(1);
        if (picture) {
            screenshot(picture);
        }
        const Lines texts = visibleTexts();
        tapText("OK");
        return texts;
    }
};

TEST_F(AlertsTest, TheRatePromptStoresEachAnswer) {
    Lines opened;
    engine::setBrowser([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::pair<const char*, GReviewState> cases[]{{"No, thanks", GReviewState::Declined},
                                                       {"Later", GReviewState::RemindLater},
                                                       {"Rate now", GReviewState::Rated}};
    // Rating comes last because the list of opened pages is never emptied: it has to stay empty
    // through the first two answers and hold one page after the third.
    for (const auto& [caption, state] : cases) {
        ReviewHandler::getInstance()->rate();
        // The second request comes while the first prompt is open. One tap must leave no alert
        // behind, so a second prompt may not be stacked on the first.
        ReviewHandler::getInstance()->rate();
        advance(1);
        screenshot("rate-prompt");
        tapText(caption);
        EXPECT_FALSE(find<plugins::Alert>());
        EXPECT_EQ(CurrentReviewState.get(), state);
        EXPECT_EQ(opened.size(), state == GReviewState::Rated ? 1U : 0U);
    }
}

TEST_F(AlertsTest, TheRatePromptKeepsAllInputFromADialogThatOpensBeneathIt) {
    ReviewHandler::getInstance()->rate();
    step();
    InfoDialog::openNode()->setContent("Beneath")->addCloseButton()->show(10);
    advance(1);
    tap({5, 5});
    // Back counts as choosing to be reminded later. It closes the prompt alone, and the dialog
    // underneath keeps its text on screen.
    pressBack();
    advance(1);
    EXPECT_EQ(CurrentReviewState.get(), GReviewState::RemindLater);
    EXPECT_EQ(visibleTexts(), Lines{"Beneath"});
}

TEST_F(AlertsTest, TheGameServicesShowWhatTheAccountHasEarned) {
    auto* games = kq::GameServicesUtils::getInstance();
    games->showAchievements();
    EXPECT_THAT(notice(), Contains("Connect to Google Play Games in the options first."));

    services_.signInToGoogle();
    const auto& boards = GameSettings::get().leaderboards;
    games->submitScore(boards.episodes[0], 42);
    // A lower score sent later must not replace the better one, so the board still shows 42.
    games->submitScore(boards.episodes[0], 7);
    games->submitScore(boards.overall, 99);
    games->unlockAchievement("first");
    games->showAllLeaderboards();
    EXPECT_THAT(notice("leaderboards"), Contains("Spring: 42\nAll seasons: 99"));
    games->showLeaderboard(boards.overall);
    EXPECT_THAT(notice(), Contains("All seasons: 99"));
    games->showAchievements();
    EXPECT_THAT(notice(), Contains("Achievements unlocked: 1"));
}

TEST_F(AlertsTest, ThePlayerLearnsHowAPostEndedAndThatARequestFailed) {
    // Neither account is connected yet, so both the post and the request have to fail with a
    // message of their own.
    googlePlus::post("unsent");
    EXPECT_THAT(notice(), Contains("Your post could not be shared."));
    facebook::sendRequestLife("friend1", RequestType::AskLife);
    EXPECT_THAT(notice(), Contains("Your request could not be sent."));

    services_.logInToFacebook();
    facebook::shareContent("title", "text", "link", "image");
    EXPECT_THAT(notice("post-shared"), Contains("Your post has been shared."));
}

} // namespace
