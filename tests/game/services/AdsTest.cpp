/*
 * Checks video, interstitial and banner ads against simulated services whose answer each test
 * chooses by a setting. A request is made first, then the services are left to finish, and only
 * then are results, rewards and analytics read. Achievement counters and the clock carry over from
 * one case to the next within a test, so the order of the cases matters.
 */
#include "GameSettings.h"
#include "common/NoAdsDialog.h"
#include "components/store/StoreItems.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "game/services/ServicesTest.h"
#include "scenes/QODialogManager.h"
#include "services/AchievementManager.h"
#include "services/ads/AdMobWrapper.h"
#include "services/ads/VideoUtils.h"

namespace {

using testing::Contains;

using AdsTest = OnlineTest;

TEST_F(AdsTest, AVideoHoldsTheSoundAndCountsOnlyWhenWatched) {
    using Result = VideoUtils::Result;
    // The watched video comes last because the achievement counter is not reset between cases: it
    // must still be 0 after the first two and 1 after the third.
    const std::tuple<const char*, Result, int> cases[]{{"none", Result::NoAds, 0},
                                                       {"skipped", Result::Failed, 0},
                                                       {"watched", Result::Succeeded, 1}};
    for (const auto& [video, expected, count] : cases) {
        SCOPED_TRACE(video);
        services_.set("video", video);
        std::vector<Result> results;
        VideoUtils::getInstance()->showAds([&](Result result) { results.push_back(result); });
        // Read before the services settle, while the video is still pending. With no video to
        // show, the sound must not stop at all.
        EXPECT_EQ(engine::Audio::instance().isPaused(), expected != Result::NoAds);

        services_.settle();
        EXPECT_EQ(results, std::vector{expected});
        EXPECT_FALSE(engine::Audio::instance().isPaused());
        EXPECT_EQ(
            AchievementManager::getInstance()->getCounter(achievement::this_was_just_a_teaser),
            count);
    }
}

TEST_F(AdsTest, OnlyAWatchedVideoPaysItsReward) {
    struct Case {
        const char* video;
        void (VideoUtils::*request)();
        const char* event;
        int lives;
        int gems;
    };
    const Case cases[]{
        {"none", &VideoUtils::showAdsForGems, "WatchVideo | No ads |  | -1", 0, 0},
        {"skipped", &VideoUtils::showAdsForLives, "Watch video | Fail | Earn life | -1", 0, 0},
        {"skipped", &VideoUtils::showAdsForGems, "Watch video | Fail | Earn gem | -1", 0, 0},
        {"watched", &VideoUtils::showAdsForLives, "Watch video | Success | Earn life | 3", 3, 0},
        {"watched", &VideoUtils::showAdsForGems, "Watch video | Success | Earn gem | 25", 0, 25},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.event);
        // Both balances start afresh in each case, so a reward from an earlier case cannot hide a
        // missing one. A watched video for lives turns 5 into 8.
        Item::Life = 5;
        Item::Gem = 0;
        services_.set("video", step.video);
        (VideoUtils::getInstance()->*step.request)();
        services_.settle();
        ASSERT_TRUE(advanceTo<qo::Dialog>());
        EXPECT_EQ(find<NoAdsDialog>() != nullptr, step.video == std::string("none"));

        // The dialog is closed and time passes before the analytics and balances are read.
        qo::DialogManager::getInstance()->hideDialog();
        advance(3);
        EXPECT_THAT(support::takeAnalytics(), Contains(std::string("event | ") + step.event));
        EXPECT_EQ(Item::Life.get(), 5 + step.lives);
        EXPECT_EQ(Item::Gem.get(), step.gems);
    }
}

TEST_F(AdsTest, InterstitialsKeepAMinuteApartAndCallBackOnlyWhenShown) {
    int closed = 0;
    // Moves the engine's clock instead of waiting, and returns the running total of closed ads,
    // not just the result of this request.
    const auto requestAfter = [&](int seconds) {
        engine::Clock::advance(std::chrono::seconds(seconds));
        kq::AdMobWrapper::getInstance()->showInterstitialAd([&](const std::string&) { ++closed; });
        support::awaitServices();
        step(1, 0);
        return closed;
    };
    services_.set("interstitial", "shown");
    EXPECT_EQ(requestAfter(0), 1);
    EXPECT_EQ(requestAfter(59), 1);
    // One second after the refusal at 59 makes 60 since the first ad, so a refused request does
    // not start the minute again.
    EXPECT_EQ(requestAfter(1), 2);
    services_.set("interstitial", "none");
    // Enough time has passed here, but there is no ad, so the callback stays silent.
    EXPECT_EQ(requestAfter(60), 2);
    EXPECT_EQ(services_.outbox(),
              Lines(2, "interstitial | " + GameSettings::get().adUnits.interstitial));
}

TEST_F(AdsTest, TheBannerIsAMediumRectangleOfItsOwnUnit) {
    kq::AdMobWrapper::getInstance()->showBannerAd();
    kq::AdMobWrapper::getInstance()->hideBannerAd();
    const GameSettings::AdUnits& units = GameSettings::get().adUnits;
    // The whole log is compared, so order counts too. It opens with the loading of an
    // interstitial, although the test asks for nothing but the banner.
    EXPECT_EQ(support::capturedLog().takeDebug("ads"),
              (Lines{"load interstitial " + units.interstitial,
                     "show " + units.banner + " {AdmobSizeEnum=2, AdmobType=1} at 0",
                     "hide {AdmobType=1}"}));
}

} // namespace
