/*
 * Defines the three speeds and the cycle between them, comparing records by flag.
 */
#include "components/records/GameSpeedInfo.h"

#include "components/records/GameState.h"

const GameSpeedInfo GameState::Speed::Normal(0x8, "x1", 1.0F);
const GameSpeedInfo GameState::Speed::Half(0x10, "x1-2", 0.5F);
const GameSpeedInfo GameState::Speed::Quarter(0x20, "x1-4", 0.25F);

const GameSpeedInfo& GameSpeedInfo::getNextSpeedInfo() const {
    using Speed = GameState::Speed;
    if (flag_ == Speed::Normal) {
        return Speed::Half;
    }
    // A flag that is neither `Normal` nor `Half` also leads to `Normal`.
    return flag_ == Speed::Half ? Speed::Quarter : Speed::Normal;
}
