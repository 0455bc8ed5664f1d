/*
 * Keeps the animals and foods that are still to be paired: a meal strikes both partners off and is
 * counted, and a search finds the first one left that is lost.
 */
#include "interfaces/game-scene/play/Roster.h"

#include "interfaces/game-scene/objects/Matcher.h"

namespace {

// Sideways distance does not matter. With bounds from 0 and a height of 40, a matcher is lost
// below -20.
bool isLost(const Matcher& matcher, const engine::Rect& bounds) {
    const float y = matcher.toWorldSpace(matcher.anchorInPoints()).y;
    const float halfHeight = matcher.boundingBox().size.height / 2;
    return y + halfHeight < bounds.minY() || y - halfHeight > bounds.maxY() || matcher.isBurnt();
}

} // namespace

void Roster::add(Matcher* matcher) {
    unmatched_.emplace_back(matcher);
}

void Roster::beginMeal(const Matcher* animal, const Matcher* food) {
    std::erase_if(unmatched_, [&](const Matcher* each) { return each == animal || each == food; });
    ++meals_;
}

const Matcher* Roster::findLost(const engine::Rect& bounds) const {
    for (const Matcher* matcher : unmatched_) {
        if (matcher && isLost(*matcher, bounds)) {
            return matcher;
        }
    }
    return nullptr;
}
