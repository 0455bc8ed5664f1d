/*
 * Reads and changes the store's balance of lives within its limits. The unlimited pack counts as
 * full whatever the balance is.
 */
#include "common/life-button/LifeManager.h"

#include "components/store/StoreItems.h"

#include <algorithm>

const LifeManager* LifeManager::getInstance() {
    static const LifeManager manager;
    return &manager;
}

int LifeManager::getCurrentLives() const {
    return Item::Life.get();
}

bool LifeManager::hasUnlimivedLives() const {
    return ItemPack::UnlimitedLives.get() == 1;
}

bool LifeManager::hasFullLives() const {
    return hasUnlimivedLives() || getCurrentLives() >= getMaxLives();
}

int LifeManager::increaseLives(int count) const {
    const int current = getCurrentLives();
    // Only the free room is filled: with 18 lives, a count of 5 adds 2 and returns 20.
    const int added = std::min(count, getMaxLives() - current);
    Item::Life += added;
    return current + added;
}

int LifeManager::decreaseLives(int count) const {
    const int current = getCurrentLives();
    // With 3 lives, a count of 5 takes 3 and returns 0.
    const int taken = std::min(count, current);
    Item::Life -= taken;
    return current - taken;
}
