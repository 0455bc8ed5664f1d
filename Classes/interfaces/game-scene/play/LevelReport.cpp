/*
 * Turns the milestones of a level into analytics events and timings under one category, labelled
 * with the level's number. Opening a level updates two stored preferences, the play count and the
 * time of the first play; completing it reads them back to tell how many days and plays the first
 * success took.
 */
#include "interfaces/game-scene/play/LevelReport.h"

#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "utils/TimeUtils.h"

#include <cmath>

namespace report {

using preferences::key::FirstPlayTime;
using preferences::key::PlayedTimes;

namespace {

constexpr const char* Category = "Level";
constexpr int SecondsPerDay = 86400;
constexpr float MillisecondsPerSecond = 1000;

std::string nameOf(int level) {
    return "Level " + std::to_string(level);
}

int now() {
    return static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch());
}

void trackEvent(const char* action, int level, int value = -1) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, action, nameOf(level), value);
}

void trackTiming(const char* name, int level, float seconds) {
    // Rounded up to whole milliseconds: 12.3456 seconds are sent as 12346.
    const auto interval = static_cast<int>(std::ceil(seconds * MillisecondsPerSecond));
    kq::GoogleAnalyticsWrapper::getInstance()->trackUserTiming(Category, name, nameOf(level),
                                                               interval);
}

} // namespace

void opened(int level) {
    // The comparison sees the count from before the increment, so the time is stored on the first
    // opening and later ones leave it alone.
    if (PlayedTimes.at(level)++ == 0) {
        FirstPlayTime.set(now(), level);
    }
}

void started(int level) {
    trackEvent("Play", level);
}

void restarted(int level) {
    trackEvent("Restart", level);
}

void failed(int level, float playTime) {
    trackTiming("Fail in seconds", level, playTime);
}

void completed(int level, int stars, float playTime) {
    trackEvent("Complete with stars", level, stars);
    trackTiming("Complete in seconds", level, playTime);
    if (!preferences::isLevelCompleted(level)) {
        // Integer division counts full days: 86399 seconds give 0, 100000 give 1.
        trackEvent("Complete in days", level, (now() - FirstPlayTime.get(level)) / SecondsPerDay);
        trackEvent("Complete with times", level, PlayedTimes.get(level));
    }
}

} // namespace report
