/*
 * Credits lives, raising the heart event first: a credit that fills the lives would make a later
 * hasFullLives test hide the gain.
 */
#include "common/life-button/GiveLives.h"

#include "common/life-button/LifeManager.h"
#include "components/GameEvents.h"

void giveLives(int count) {
    const LifeManager* lives = LifeManager::getInstance();
    if (count > 0 && !lives->hasFullLives()) {
        event::IncreasingHeart.dispatch();
    }
    lives->increaseLives(count);
}
