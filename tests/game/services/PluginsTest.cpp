/*
 * Calls the analytics, ads and platform wrappers of the running game and checks what reaches the
 * Java side. A test finds that out by reading analytics.txt from the state folder, by asking the
 * plugin again, or by taking lines from the captured log. The fixture's services_ serves both
 * ways: hits are read from it, and answers of the plugins are set in it. A test that provokes an
 * error on purpose takes its line from the log.
 */
#include "GameSettings.h"
#include "common/Click.h"
#include "components/GPreferences.h"
#include "engine/scene/Director.h"
#include "game/services/ServicesTest.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "services/PlatformAgent.h"
#include "services/plugins/KelvaroPluginManager.h"
#include "services/plugins/PluginProvider.h"

#include <thread>

namespace {

using namespace kelvaro::plugin;
using support::capturedLog;

using PluginsTest = OnlineTest;

TEST_F(PluginsTest, AnalyticsReachBothTrackers) {
    auto* analytics = kq::GoogleAnalyticsWrapper::getInstance();
    // The file may already hold hits from before, so only the lines past this count are compared.
    const std::size_t earlier = services_.state("analytics.txt").size();
    // Empties the record, so that the last check sees the click's sound alone.
    takeSounds();
    analytics->trackScreen("Kesä 🐻");
    click("World scene", "Bear");
    analytics->trackUserTiming("Level", "Complete in seconds", "7", 31);

    Lines expected;
    for (const char* hit :
         {"screen | [VNOA] Kesä 🐻", "event | [VNOA] World scene | Click | Bear | -1",
          "timing | [VNOA] Level | Complete in seconds | 7 | 31"}) {
        // The trackers form the inner loop: each hit goes to all of them before the next hit is
        // sent.
        for (const std::string& tracker : GameSettings::get().analyticsTrackers) {
            expected.push_back(tracker + " | " + hit);
        }
    }
    const Lines sent = services_.state("analytics.txt");
    EXPECT_EQ(Lines(sent.begin() + earlier, sent.end()), expected);
    EXPECT_EQ(takeSounds(), Lines{"effect button-click.wav"});
}

// A name or a parameter that Java does not know leaves an error line, which fails the test.
TEST_F(PluginsTest, TheFunctionsThatTheGameDoesNotCallReachJavaToo) {
    auto* analytics = kq::PluginProvider::loadGoogleProtocolAnalytics();
    analytics->createTracker("third");
    analytics->enableTracker("third");
    analytics->enableAdvertisingTracking(false);
    analytics->stopPeriodicalDispatch();
    analytics->trackSocial("network", "like", "target");
    analytics->setDryRun(true);
    analytics->trackException("never sent", true);
    analytics->dispatchHits();
    // The social hit is still the last line, so neither the exception, tracked after the dry run
    // was switched on, nor the dispatch added one.
    EXPECT_EQ(services_.state("analytics.txt").back(), "third | social | network | like | target");

    auto* ads = kq::PluginProvider::loadAdmobProtocolAds();
    ads->addTestDevice("device");
    ads->slideBannerUp();
    ads->slideBannerDown();
    ads->loadRewardedAd("unit");
    ads->showRewardedAd();
    ads->initializeMediationAd();
    // The parameters cross over as maps of none, one and five entries, so the empty map is covered
    // too.
    ads->configMediationAdColony({});
    ads->configMediationAdUnity({{"a", "1"}});
    ads->configMediationAdVungle({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    EXPECT_FALSE(ads->hasRewardedAd() || ads->hasInterstitial());
    EXPECT_EQ(ads->getBannerWidthInPixel() + ads->getBannerHeightInPixel(), 0);
    services_.set("interstitial", "shown");
    EXPECT_TRUE(ads->hasInterstitial());
}

TEST_F(PluginsTest, WhatIsMissingOrThrowsIsLoggedAndSurvived) {
    KelvaroPluginManager* manager = KelvaroPluginManager::getInstance();
    EXPECT_EQ(manager->loadAdsPlugin(static_cast<AdsPluginType>(99)), nullptr);
    EXPECT_EQ(kq::PluginProvider::loadGooglePlayProtocolSocial(), nullptr);
    EXPECT_EQ(capturedLog().take("SocialGooglePlay"), 1);

    auto* analytics = manager->loadAnalyticsPlugin(AnalyticsPluginType::Google);
    // A call that finds no method gives the zero of its result type and logs the error.
    EXPECT_EQ(analytics->call<int>("absent", {1, "two"}), 0);
    EXPECT_EQ(capturedLog().take("NoSuchMethodError"), 1);
    analytics->enableTracker("unknown");
    EXPECT_EQ(capturedLog().take("There is no tracker unknown"), 1);
}

TEST_F(PluginsTest, APluginIsLoadedOnceUntilItIsUnloaded) {
    KelvaroPluginManager* manager = KelvaroPluginManager::getInstance();
    const auto* ads = manager->loadAdsPlugin(AdsPluginType::Admob);
    EXPECT_EQ(manager->loadAdsPlugin(AdsPluginType::Admob), ads);
    manager->unloadAdsPlugin(AdsPluginType::Admob);
    EXPECT_FALSE(plugins::PluginManager::instance().find("AdsAdmob"));
}

TEST_F(PluginsTest, ThePlatformGivesItsVersionToAnyThreadAndEndsTheGame) {
    // The thread is joined before the version is read, so its write has ended by then.
    std::jthread([] { preferences::saveLevelInfo(1, 10, 1); }).join();
    EXPECT_EQ(preferences::getVersionCode(), 1);

    PlatformAgent::getInstance()->finishActivity();
    // The end is looked for one step after the request.
    step();
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

} // namespace
