/*
 * Works out what the saved progress entitles the player to. check reads the last level from the
 * preferences and passes it to the rating prompt, the gate clock and the achievements in turn;
 * submitScores sends saved totals to the leaderboards. Both read only stored values, so a new
 * result must be saved before either is called. Flags in the preferences keep the prompt and the
 * clock from starting twice.
 */
#include "common/level-dialogs/Milestones.h"

#include "GameSettings.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "services/AchievementManager.h"
#include "services/GameServicesUtils.h"
#include "services/ReviewHandler.h"
#include "utils/TimeUtils.h"

#include <algorithm>
#include <span>

namespace milestones {
namespace {

namespace key = preferences::key;

constexpr int FirstRatingLevel = 20;
constexpr int LevelsBetweenRatings = 10;
constexpr int FirstLevelWithStars = 4;
constexpr int AllStars = 3;

struct Goal {
    achievement::Id id;
    int threshold;
};

/// By episode: every star of its levels.
constexpr std::array<achievement::Id, Episode::Count> PerfectEpisodes{
    achievement::spring_stars, achievement::autumn_stars, achievement::winter_stars,
    achievement::summer_stars};

constexpr Goal LevelGoals[] = {
    {achievement::gate_unlock, 37},
    {achievement::gate_unlock_ii, 73},
    {achievement::gate_unlock_iii, 109},
    {achievement::gate_unlock_iv, 144},
};

constexpr Goal StarGoals[] = {
    {achievement::star_collector, 100},
    {achievement::star_master, 200},
    {achievement::star_king, 300},
    {achievement::star_lord, 400},
};

bool isRatingDue(int lastLevel) {
    // Candidates are levels 20, 30, 40 and so on, each asked at once at most: 25 fails the
    // remainder test, and 30 fails once its flag is set.
    if (lastLevel < FirstRatingLevel || lastLevel % LevelsBetweenRatings != 0 ||
        key::RateAtLevel.get(lastLevel)) {
        return false;
    }
    const GReviewState state = key::CurrentReviewState.get();
    // Level 20 asks whatever the review state is. Later levels ask only if there is no answer yet
    // or the player wanted a reminder.
    return lastLevel == FirstRatingLevel || state == GReviewState::None ||
           state == GReviewState::RemindLater;
}

void startGateClock(int lastLevel) {
    for (const Episode& episode : Episode::List) {
        // A begin time of 0 means that the clock has not started. Without this test each later
        // check at the same level would restart the wait.
        if (lastLevel == episode.getLastLevel() && !key::GateUnlocked.get(episode) &&
            key::LockedGateBeginTime.get(episode) == 0) {
            const auto now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
            key::LockedGateBeginTime.set(static_cast<int>(now), episode);
        }
    }
}

void unlockReached(std::span<const Goal> goals, int value) {
    // There is no early exit, so goals reached long ago are sent again at every check: 80 levels
    // unlock both the 37 and the 73 goal.
    for (const Goal& goal : goals) {
        if (value >= goal.threshold) {
            AchievementManager::getInstance()->unlockAchievement(goal.id);
        }
    }
}

void unlockAchievements(int lastLevel) {
    int totalStars = 0;
    for (const Episode& episode : Episode::List) {
        // Levels 1 to 3 have no stars; counting them would keep their episode from ever being
        // perfect.
        const int first = std::max(preferences::calcLevel(episode, 1), FirstLevelWithStars);
        const int last = std::min(episode.getLastLevel(), lastLevel);
        // An episode can be perfect only once its last level is reached. If lastLevel is 40, an
        // episode ending at 36 is judged in full, while the next one only adds its stars to the
        // total. For episodes not yet begun, last lies below first and the loop does not run.
        bool perfect = last == episode.getLastLevel();
        for (int level = first; level <= last; ++level) {
            const int stars = preferences::getLevelBonus(level);
            totalStars += stars;
            perfect = perfect && stars == AllStars;
        }
        if (perfect) {
            AchievementManager::getInstance()->unlockAchievement(
                PerfectEpisodes[episode.getIndex()]);
        }
    }
    unlockReached(LevelGoals, lastLevel);
    unlockReached(StarGoals, totalStars);
}

} // namespace

void check() {
    const int lastLevel = preferences::getLastLevel();
    if (isRatingDue(lastLevel)) {
        ReviewHandler::getInstance()->rate();
        // Marks this level as asked, so that the next check with the same last level does not
        // prompt again.
        key::RateAtLevel.set(true, lastLevel);
    }
    startGateClock(lastLevel);
    unlockAchievements(lastLevel);
}

void submitScores(int level) {
    // Without a finished level there are no totals to send.
    if (preferences::getLastLevel() < 1) {
        return;
    }
    const GameSettings::Leaderboards& boards = GameSettings::get().leaderboards;
    const int episode = preferences::calcEpisode(level).getIndex();
    auto* services = kq::GameServicesUtils::getInstance();
    services->submitScore(boards.episodes[episode], preferences::getTotalScoreEpisode(episode));
    services->submitScore(boards.overall, preferences::getTotalScore());
}

} // namespace milestones
