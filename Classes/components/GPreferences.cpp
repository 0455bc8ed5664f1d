/*
 * Reads and changes the saved game, a map with one section for levels and one for gem boxes, keyed
 * by number written as text. Readers take a copy of a section from the file object and look up
 * what they need. Writers go through edit(), which holds the file's lock while it loads the map,
 * applies the change and saves the whole map. Saving stamps the version code, so even an empty
 * edit has an effect. The switch that opens all levels is apart from this and lives only in
 * memory.
 */
#include "components/GPreferences.h"

#include "components/PreferenceKeys.h"
#include "components/SavedGameFile.h"
#include "engine/core/Log.h"
#include "services/PlatformAgent.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace preferences {

namespace {

using engine::Value;
using engine::ValueMap;

constexpr const char* Levels = "levels";
constexpr const char* Score = "score";
constexpr const char* Bonus = "bonus";
constexpr const char* GemBoxes = "gem-boxes";
constexpr const char* VersionCode = "versionCode";

constexpr int GemBoxCount = GemBoxesPerEpisode * Episode::Count;

std::atomic<bool> allLevelsUnlocked = false;

SavedGameFile& file() {
    // Never destroyed: Java's threads may still use it while the process ends.
    static auto* const savedGame = new SavedGameFile;
    return *savedGame;
}

Value section(const char* name) {
    return file().read()[name];
}

/// Changes a copy of the saved game and saves it, with no other writer in between.
template <class Change>
void edit(const Change& change) {
    // Held from the read to the write, so that two threads changing different entries cannot
    // overwrite each other's result.
    const std::scoped_lock lock(file().mutex());
    ValueMap data = getGameData();
    change(data);
    saveGameData(data);
}

/// Raises the entry to `value`, or creates it; true when it did either.
bool keepHigher(ValueMap& info, const char* field, int value) {
    const auto stored = info.find(field);
    // An equal value counts as no improvement, but a missing entry is created even for 0, so a
    // first score of 0 is still reported as a best.
    if (stored != info.end() && stored->second.asInt() >= value) {
        return false;
    }
    info[field] = value;
    return true;
}

// Sums are built in a wider type and clamped here, so a huge total stops at the limit of int
// instead of overflowing.
int saturated(long long sum) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(sum, Limits::min(), Limits::max()));
}

int total(const char* field) {
    const Value levels = section(Levels);
    long long sum = 0;
    for (const auto& [level, info] : levels.asMap()) {
        sum += info[field].asInt();
    }
    return saturated(sum);
}

} // namespace

ValueMap getGameData() {
    return file().read().asMap();
}

void saveGameData(ValueMap& data) {
    data[VersionCode] = PlatformAgent::getInstance()->getVersionCode();
    file().write(data);
}

void saveGameData() {
    edit([](const ValueMap& /*data*/) {});
}

int getVersionCode() {
    const Value code = section(VersionCode);
    return code.isNone() ? -1 : code.asInt();
}

int getLastLevel() {
    return static_cast<int>(section(Levels).asMap().size());
}

int getNextLevel() {
    const int last = getLastLevel();
    if (last == 0) {
        return 1;
    }
    // Together with the check for 0, this keeps calcEpisode() within its range and never yields a
    // level past the final one.
    if (last >= Episode::TotalLevels) {
        return last;
    }
    const Episode& episode = calcEpisode(last);
    // After level 36 the answer stays 36 while the first gate is closed and becomes 37 once it is
    // open. After level 35 it is 36 whatever the gate's state.
    const bool atClosedGate = last == episode.getLastLevel() && !key::GateUnlocked.get(episode);
    return atClosedGate ? last : last + 1;
}

bool isLevelCompleted(int level) {
    return getLastLevel() >= level;
}

ValueMap getLevelInfo(int level) {
    return section(Levels)[std::to_string(level)].asMap();
}

int getLevelScore(int level) {
    return valueAt(getLevelInfo(level), Score).asInt();
}

int getLevelBonus(int level) {
    return valueAt(getLevelInfo(level), Bonus).asInt();
}

int getTotalScore() {
    return total(Score);
}

int getTotalBonus() {
    return total(Bonus);
}

int getTotalScoreEpisode(int episodeIndex) {
    const int before = episodeIndex * Episode::LevelsPerEpisode;
    // For episode 1 with 40 levels completed, before is 36 and last is min(40, 72), so levels 37
    // to 40 are added. An episode not yet reached gives an empty loop and 0.
    const int last = std::min(getLastLevel(), before + Episode::LevelsPerEpisode);
    long long sum = 0;
    for (int level = before + 1; level <= last; ++level) {
        sum += getLevelScore(level);
    }
    return saturated(sum);
}

bool saveLevelInfo(int level, int score, int stars) {
    bool isBestScore = false;
    edit([&](ValueMap& data) {
        ValueMap levels = data[Levels].asMap();
        Value& entry = levels[std::to_string(level)];
        ValueMap info = entry.asMap();
        // Stars and score are compared separately. With 500 points and 3 stars stored, a result of
        // 700 points and 2 stars leaves 700 and 3 and returns true.
        keepHigher(info, Bonus, stars);
        isBestScore = keepHigher(info, Score, score);
        // The nested maps are copies, so each has to be put back. The entry refers into levels and
        // must be filled before levels is moved away.
        entry = std::move(info);
        data[Levels] = std::move(levels);
    });
    return isBestScore;
}

void resetLevelsInfo() {
    edit([](ValueMap& data) { data.erase(Levels); });
}

bool isGemBox(int box) {
    return box >= 0 && box < GemBoxCount;
}

bool isGemBoxAvailable(int box) {
    if (!ENGINE_ASSERT(isGemBox(box))) {
        return false;
    }
    const Value state = section(GemBoxes)[std::to_string(box)];
    // A box that was never saved has no entry and counts as available; only a stored value other
    // than 1 closes it.
    return state.isNone() || state.asInt() == 1;
}

bool isGemBoxAvailable(int episodeIndex, int slot) {
    const bool inEpisodes = ENGINE_ASSERT(episodeIndex >= 0 && episodeIndex < Episode::Count);
    // The slot needs its own check, since slot 2 of episode 0 would otherwise pass as box 2, the
    // first box of episode 1.
    const bool inEpisode = ENGINE_ASSERT(slot >= 0 && slot < GemBoxesPerEpisode);
    return inEpisodes && inEpisode && isGemBoxAvailable(GemBoxesPerEpisode * episodeIndex + slot);
}

void setGemBoxAvailability(int box, bool available) {
    if (!ENGINE_ASSERT(isGemBox(box))) {
        return;
    }
    edit([&](ValueMap& data) {
        ValueMap boxes = data[GemBoxes].asMap();
        boxes[std::to_string(box)] = available ? 1 : 0;
        data[GemBoxes] = std::move(boxes);
    });
}

const Episode& calcEpisode(int level) {
    ENGINE_ASSERT(level >= 1 && level <= Episode::TotalLevels);
    // Subtracting 1 first keeps an episode's last level in it: 36 gives 35 / 36 = 0, and 37 gives
    // 1.
    return Episode::at((level - 1) / Episode::LevelsPerEpisode);
}

int calcLevel(const Episode& episode, int n) {
    ENGINE_ASSERT(n >= 1 && n <= Episode::LevelsPerEpisode);
    return n + Episode::LevelsPerEpisode * episode.getIndex();
}

int calcEpisodeLevel(int level) {
    ENGINE_ASSERT(level >= 1 && level <= Episode::TotalLevels);
    // Level 72 gives 71 % 36 + 1 = 36, and level 73 starts again at 1.
    return (level - 1) % Episode::LevelsPerEpisode + 1;
}

bool isUnlocked(bool unlock) {
    if (unlock) {
        // The flag is only ever set here and in unlock(), so a false argument merely asks and does
        // not close the levels again.
        allLevelsUnlocked = true;
    }
    return allLevelsUnlocked;
}

void unlock() {
    allLevelsUnlocked = true;
}

} // namespace preferences
