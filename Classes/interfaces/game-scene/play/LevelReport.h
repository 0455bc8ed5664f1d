#pragma once

/// What the analytics hear of a level. Play times are seconds.
namespace report {

/// Also keeps the level's count of plays and the date of its first, which `completed` sends.
void opened(int level);
void started(int level);
void restarted(int level);
void failed(int level, float playTime);
/// Before the result is saved, since the first completion of a level sends more.
void completed(int level, int stars, float playTime);

} // namespace report
