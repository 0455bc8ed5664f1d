/*
 * Plays a rewarded video for lives or gems and reports how it ended. showAds stores the callback
 * and tries the networks in order; the first to start a video later calls onResultCallback, while
 * none starting gives NoAds at once. Both paths meet in dispatchCallback, from which the outcome
 * handlers record an event and open a dialog. A new request overwrites the one stored callback.
 */
#include "services/ads/VideoUtils.h"

#include "common/NoAdsDialog.h"
#include "common/RewardDialog.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/AchievementManager.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "services/ads/AdsUtils.h"
#include "utils/ThreadUtils.h"

using kq::GoogleAnalyticsWrapper;

constexpr const char* Category = "Watch video";

VideoUtils* VideoUtils::getInstance() {
    // Lives until the process ends, so a lambda holding this stays valid however late the result
    // comes.
    static auto* const instance = new VideoUtils;
    return instance;
}

VideoUtils::VideoUtils() : networks_{AdsUtils::getInstance<AdsUtils::AdsType::UnityAds>()} {}

void VideoUtils::showAds(Callback callback) {
    callback_ = std::move(callback);
    for (AdsUtils* network : networks_) {
        // False means this network started nothing, so the next is tried and sound goes on
        // playing.
        if (network->showAds([this](bool watched) { onResultCallback(watched); })) {
            pauseAudio();
            return;
        }
    }
    dispatchCallback(Result::NoAds);
}

void VideoUtils::showAdsForLives() {
    showAds([this](Result result) {
        switch (result) {
        case Result::Succeeded:
            return onRewardLifeSucceeded(VideoAdsRewardLifeCount);
        case Result::Failed:
            return onRewardLifeFailed();
        case Result::NoAds:
            return onNoAds();
        }
    });
}

void VideoUtils::showAdsForGems() {
    showAds([this](Result result) {
        switch (result) {
        case Result::Succeeded:
            return onRewardGemSucceeded(VideoAdsRewardGemCount);
        case Result::Failed:
            return onRewardGemFailed();
        case Result::NoAds:
            return onNoAds();
        }
    });
}

void VideoUtils::onResultCallback(bool success) {
    ENGINE_ASSERT(ThreadUtils::getInstance()->isCurrentThreadGameThread());
    dispatchCallback(success ? Result::Succeeded : Result::Failed);
    // Videos for lives and for gems both count, but a failed one does not.
    if (success) {
        achievement::count(achievement::this_was_just_a_teaser);
    }
    resumeAudio();
}

void VideoUtils::dispatchCallback(Result result) const {
    // A copy, because the callback may ask for the next video.
    if (const Callback callback = callback_) {
        callback(result);
    }
}

void VideoUtils::pauseAudio() {
    engine::Audio::instance().pause();
}

void VideoUtils::resumeAudio() {
    engine::Audio::instance().resume();
}

void VideoUtils::onNoAds() {
    // One word, unlike the other outcomes: the reports already file it so.
    GoogleAnalyticsWrapper::getInstance()->trackEvent("WatchVideo", "No ads", "");
    NoAdsDialog::openNode()->show();
}

// For a reward of 3, both the event's value and the dialog carry 3. Crediting is left to the
// dialog, so adding lives here would pay twice.
void VideoUtils::onRewardLifeSucceeded(int lives) {
    GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, "Success", "Earn life", lives);
    RewardDialog::openNode<RewardDialog::Life>(lives)->show(0);
}

void VideoUtils::onRewardLifeFailed() {
    GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, "Fail", "Earn life");
    RewardDialog::openNode<RewardDialog::Life>(RewardDialog::NoReward)->show(0);
}

void VideoUtils::onRewardGemSucceeded(int gems) {
    GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, "Success", "Earn gem", gems);
    RewardDialog::openNode<RewardDialog::Gem>(gems)->show(0);
}

// NoReward takes the place of a count, so the player still gets a dialog after a failure.
void VideoUtils::onRewardGemFailed() {
    GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, "Fail", "Earn gem");
    RewardDialog::openNode<RewardDialog::Gem>(RewardDialog::NoReward)->show(0);
}
