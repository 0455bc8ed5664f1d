#pragma once

#include "components/records/Episode.h"
#include "engine/files/Value.h"

/// The saved game: the best result of every level and the state of the gem boxes, in one file that
/// an integrity hash protects. Safe on any thread. Levels are numbered from 1 to 144.
namespace preferences {

constexpr int GemBoxesPerEpisode = 2;

/// The content of the file; empty when there is none or its hash is wrong.
engine::ValueMap getGameData();

/// Adds "versionCode" and "hash" to the map and replaces the file with it in one step. A file that
/// could not be read is kept aside first.
void saveGameData(engine::ValueMap& data);
/// Writes the saved game again as it stands, with the version code of this build.
void saveGameData();

/// -1 before the first save.
int getVersionCode();

/// The number of levels with a result, which is the highest, as levels are completed in order.
int getLastLevel();

/// The level after the last, unless a closed gate or the end of the game is in the way.
int getNextLevel();

bool isLevelCompleted(int level);

/// "score" and "bonus" of a level; empty without a result.
engine::ValueMap getLevelInfo(int level);
int getLevelScore(int level);

/// The bonus is the number of stars.
int getLevelBonus(int level);

int getTotalScore();
int getTotalBonus();
int getTotalScoreEpisode(int episodeIndex);

/// Keeps the better score and, apart from it, the higher number of stars. True when the score is
/// the level's first or a new best.
bool saveLevelInfo(int level, int score, int stars);

/// Forgets every level's result, but not the gem boxes.
void resetLevelsInfo();

/// Boxes are numbered from 0 to 7 through all episodes; a slot is 0 or 1 within one.
bool isGemBox(int box);
/// Any other number is reported; no such box is available, and none is saved.
bool isGemBoxAvailable(int box);
bool isGemBoxAvailable(int episodeIndex, int slot);
void setGemBoxAvailability(int box, bool available);

/// Throws `std::out_of_range` for a level beyond the last episode.
const Episode& calcEpisode(int level);

/// The level that is the episode's n-th, and the reverse; n runs from 1 to 36.
int calcLevel(const Episode& episode, int n);
int calcEpisodeLevel(int level);

/// Whether every level is open until the process ends; a true argument opens them first.
bool isUnlocked(bool unlock = false);
void unlock();

} // namespace preferences
