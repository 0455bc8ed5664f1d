#pragma once

/// The rules of lives. It has no state: the lives are the store's balance of "life". It raises no
/// game events; its callers do.
class LifeManager {
public:
    static const LifeManager* getInstance();

    int getCurrentLives() const;
    int getMaxLives() const { return 20; }

    /// The seconds in which one life comes back.
    int getRegenDuration() const { return 300; }

    bool hasUnlimivedLives() const;
    bool hasFullLives() const;

    /// These stop at the maximum and at 0, and return the new count.
    int increaseLives(int count) const;
    int decreaseLives(int count) const;
};
