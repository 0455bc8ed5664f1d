#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <vector>

class Matcher;

/// The animals and foods of a level that have yet to find each other, and the meals under way. It
/// owns none of them.
class Roster {
public:
    void add(Matcher* matcher);

    /// The two have met; their meal lasts until `endMeal`.
    void beginMeal(const Matcher* animal, const Matcher* food);
    void endMeal() { --meals_; }

    bool hasUnmatched() const { return !unmatched_.empty(); }
    bool isAllEaten() const { return unmatched_.empty() && meals_ == 0; }

    /// The first that is burnt, or wholly above or below `bounds` in world space; null for none.
    const Matcher* findLost(const engine::Rect& bounds) const;

private:
    std::vector<engine::WeakPtr<Matcher>> unmatched_;
    int meals_ = 0;
};
