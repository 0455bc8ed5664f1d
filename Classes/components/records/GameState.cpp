/*
 * Turns the flags of a level back into the records they stand for.
 */
#include "components/records/GameState.h"

const GameSpeedInfo& GameState::getSpeedInfos() const {
    // The order settles conflicts: with 0x8 and 0x20 both set, `Normal` is returned.
    for (const GameSpeedInfo* speed : {&Speed::Normal, &Speed::Half, &Speed::Quarter}) {
        if (has(*speed)) {
            return *speed;
        }
    }
    return Speed::Normal;
}

TutorialInfo::References GameState::getTutorialInfos() const {
    TutorialInfo::References due;
    for (const TutorialInfo& tutorial : TutorialInfo::List) {
        if (has(tutorial)) {
            due.emplace_back(tutorial);
        }
    }
    return due;
}
