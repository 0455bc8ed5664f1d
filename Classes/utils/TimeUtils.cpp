/*
 * Reads the engine's clock and measures whole seconds from the epoch or from the mark. Fractions
 * are cut off, so 59.9 seconds count as 59.
 */
#include "utils/TimeUtils.h"

#include "engine/core/Clock.h"

using std::chrono::duration_cast;
using std::chrono::seconds;

TimeUtils* TimeUtils::getInstance() {
    static TimeUtils utils;
    return &utils;
}

TimeUtils::TimePoint TimeUtils::getCurrentTime() const {
    return engine::Clock::now();
}

std::int64_t TimeUtils::getElapsedSecondsSinceEpoch() const {
    return duration_cast<seconds>(getCurrentTime().time_since_epoch()).count();
}

// Negative when the clock has been set back to a second or more before the mark.
std::int64_t TimeUtils::getElapsedSecondsSinceLastMark() const {
    return duration_cast<seconds>(getCurrentTime() - mark_).count();
}
