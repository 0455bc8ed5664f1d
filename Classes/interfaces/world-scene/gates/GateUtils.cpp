/*
 * Decides the state of a gate from the player's last level and the stored progress. Asking can
 * change what is stored: `checkState` may record the gate as open, and `haveEnoughTime` may start
 * the wait. A gate recorded as open is answered by the first test, without a look at the levels.
 */
#include "interfaces/world-scene/gates/GateUtils.h"

#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/records/Episode.h"
#include "components/records/Tuning.h"
#include "utils/TimeUtils.h"

namespace key = preferences::key;

GateState GateUtils::checkState(const Episode& episode) {
    if (UnlockAll || preferences::isUnlocked() || key::GateUnlocked.get(episode)) {
        // The first two conditions store nothing, so a gate that is open only through them is
        // judged by the rules below once they no longer hold.
        return GateState::Unlocked;
    }
    const int lastLevel = preferences::getLastLevel();
    if (lastLevel > episode.getLastLevel()) {
        key::GateUnlocked.set(true, episode);
        return GateState::Unlocked;
    }
    if (lastLevel < episode.getLastLevel()) {
        return GateState::NotReached;
    }
    return canBeUnlocked(episode) ? GateState::CanBeUnlocked : GateState::Locked;
}

bool GateUtils::canBeUnlocked(const Episode& episode) {
    // Time is tested last, so from here the wait begins only for a player whom neither help nor
    // stars let through.
    return haveEnoughLevel(episode) &&
           (haveEnoughHelps(episode) || haveEnoughStars(episode) || haveEnoughTime(episode));
}

int GateUtils::getCurrentHelp(const Episode& episode) {
    return key::NumAcceptHelpUnlockGate.get(episode);
}

bool GateUtils::haveEnoughLevel(const Episode& episode) {
    return preferences::getLastLevel() == episode.getLastLevel();
}

bool GateUtils::haveEnoughHelps(const Episode& episode) {
    return getCurrentHelp(episode) >= RequiredHelps;
}

bool GateUtils::haveEnoughStars(const Episode& episode) {
    return preferences::getTotalBonus() >= episode.getGateStars();
}

bool GateUtils::haveEnoughTime(const Episode& episode) {
    const std::int64_t now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
    if (const int begin = key::LockedGateBeginTime.get(episode); begin != 0) {
        // A wait of, say, 86400 seconds begun at 1000 is over at 87400.
        return now - begin >= LockGateWaitingDuration;
    }
    if (haveEnoughLevel(episode)) {
        // Written only while the mark is zero, so later calls do not restart the wait.
        key::LockedGateBeginTime.set(static_cast<int>(now), episode);
    }
    return false;
}
