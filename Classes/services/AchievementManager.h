#pragma once

#include "services/Achievements.h"

#include <string>
#include <unordered_map>
#include <vector>

/// Counts what the player does and unlocks achievements for it. A series goes by the identifier of
/// its first member.
///
/// It keeps no record of unlocks and sends all that are due whenever a counter moves, which also
/// makes up for those that were earned offline.
class AchievementManager {
public:
    static AchievementManager* getInstance();

    void increaseCounter(const std::string& seriesKey, int amount);
    int getCounter(const std::string& seriesKey) const;

    /// Unlocks every member that the stored counter has reached.
    void checkAchievementSeries(const std::string& seriesKey);
    std::vector<std::string> getUnlockableAchievements(const std::string& seriesKey,
                                                       int counter) const;

    void unlockAchievement(const std::string& id);

private:
    struct Member {
        achievement::Id id;
        int threshold;
    };

    AchievementManager();

    /// The members come by rising threshold.
    void addAchievementSeries(std::initializer_list<Member> members);

    std::unordered_map<std::string, std::vector<Member>> series_;
};

namespace achievement {

/// Counts a deed of the player: `achievement::count(achievement::tree_lover)`.
void count(const std::string& seriesKey, int amount = 1);

} // namespace achievement
