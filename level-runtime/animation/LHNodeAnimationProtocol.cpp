/*
 * Keeps a node's animations and drives the active one. Loading fills the list and may choose the
 * active animation, and each visit then moves that one on by the scaled frame time.
 */
#include "animation/LHNodeAnimationProtocol.h"

#include "engine/scene/Director.h"

#include <algorithm>

LHAnimation* LHNodeAnimationProtocol::getAnimationWithName(std::string_view name) const {
    const auto found = std::ranges::find(animations_, name, &LHAnimation::name);
    return found == animations_.end() ? nullptr : found->get();
}

void LHNodeAnimationProtocol::setActiveAnimation(LHAnimation* animation) {
    // A plain pointer into what `animations_` owns, so the animation must come from that list.
    activeAnimation_ = animation;
    if (animation) {
        animation->setAnimating(true);
    }
}

void LHNodeAnimationProtocol::createAnimationsFromDictionary(const LHDictionary& entry) {
    for (const LHDictionary& description : entry.arrayForKey("animations").dictionaries()) {
        if (LHAnimation* animation = LHAnimation::createWithDictionary(description, this)) {
            animations_.emplace_back(animation);
            // When several descriptions are marked active, the last one read plays.
            if (animation->isActive()) {
                setActiveAnimation(animation);
            }
        }
    }
}

void LHNodeAnimationProtocol::visitActiveAnimation() {
    const engine::Director& director = engine::Director::instance();
    if (activeAnimation_ && !director.isSuspended()) {
        // At a time scale of 0.5, a frame of 0.02 s moves the clock by 0.01 s.
        activeAnimation_->updateTimeWithDelta(director.frameTime() * timeScale_);
    }
}
