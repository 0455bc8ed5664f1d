/*
 * Counts events and unlocks the achievements whose thresholds the count has reached. Achievements
 * come in series that share one counter, kept in the preferences under the id of the first member.
 * A call to achievement::count goes through increaseCounter, which stores the new count, then
 * looks up what it has reached and passes those ids to the game services.
 */
#include "services/AchievementManager.h"

#include "components/PreferenceKeys.h"
#include "services/GameServicesUtils.h"

using preferences::key::AchievementCounter;

AchievementManager* AchievementManager::getInstance() {
    static AchievementManager instance;
    return &instance;
}

AchievementManager::AchievementManager() {
    using namespace achievement;
    // Counting goes by the first id of a series. To move towards fan or addict, callers count
    // newbie; counting fan would fill a counter of its own that no series looks at.
    addAchievementSeries({{newbie, 10}, {fan, 100}, {addict, 1000}});
    addAchievementSeries({{wood_breaker, 50}, {wood_smasher, 500}, {wood_destroyer, 5000}});
    addAchievementSeries({{fruit_taster, 50}, {fruit_lover, 250}, {fruit_muncher, 1000}});
    addAchievementSeries({{food_taster, 50}, {food_lover, 250}, {food_muncher, 1000}});
    addAchievementSeries({{i_can_fly, 5}});
    addAchievementSeries({{i_am_thor, 5}});
    addAchievementSeries({{controller, 10}, {controller_ii, 50}});
    addAchievementSeries({{roller, 10}, {roller_ii, 50}});
    addAchievementSeries({{bubble_up, 10}, {bubble_up_ii, 50}});
    addAchievementSeries({{hot_girl, 5}});
    addAchievementSeries({{ice_breaker, 5}, {ice_breaker_ii, 50}});
    addAchievementSeries({{jumper, 10}, {jumper_ii, 50}});
    addAchievementSeries({{wizard, 5}, {wizard_ii, 50}});
    addAchievementSeries({{this_is_really_awesome, 100}});
    addAchievementSeries({{life_saver, 10}, {life_santa, 100}});
    addAchievementSeries(
        {{this_was_just_a_teaser, 10}, {trailer_junkie, 100}, {whos_got_the_popcorn, 1000}});
    addAchievementSeries({{i_like_gift, 10}});
    addAchievementSeries({{tree_lover, 100}});
    addAchievementSeries({{animal_lover, 10}});
    addAchievementSeries({{mail_lover, 5}});
    addAchievementSeries({{water_lover, 5}});
}

void AchievementManager::addAchievementSeries(std::initializer_list<Member> members) {
    // The list needs at least one member, since the first gives the key. A second series with the
    // same first id would replace the earlier one.
    const std::string& key = members.begin()->id;
    series_[key] = members;
}

void AchievementManager::increaseCounter(const std::string& seriesKey, int amount) {
    // The count is stored before the check, which reads it back; the other way round, an
    // achievement would come one event late.
    AchievementCounter.at(seriesKey).add(amount);
    checkAchievementSeries(seriesKey);
}

int AchievementManager::getCounter(const std::string& seriesKey) const {
    return AchievementCounter.get(seriesKey);
}

void AchievementManager::checkAchievementSeries(const std::string& seriesKey) {
    // Reached ids are passed on at every increase, not only when a threshold is crossed: at 120,
    // newbie and fan are both sent again.
    for (const std::string& id : getUnlockableAchievements(seriesKey, getCounter(seriesKey))) {
        unlockAchievement(id);
    }
}

std::vector<std::string> AchievementManager::getUnlockableAchievements(const std::string& seriesKey,
                                                                       int counter) const {
    std::vector<std::string> reached;
    // A key without a series gives an empty list, so its counter grows and nothing unlocks.
    if (const auto series = series_.find(seriesKey); series != series_.end()) {
        for (const Member& member : series->second) {
            // Reaching the threshold is enough: a count of 10 gives newbie, 9 does not.
            if (member.threshold <= counter) {
                reached.push_back(member.id);
            }
        }
    }
    return reached;
}

void AchievementManager::unlockAchievement(const std::string& id) {
    kq::GameServicesUtils::getInstance()->unlockAchievement(id);
}

void achievement::count(const std::string& seriesKey, int amount) {
    AchievementManager::getInstance()->increaseCounter(seriesKey, amount);
}
