/*
 * Plays one animation, described by a dictionary, on the node of its owner. updateTimeWithDelta
 * moves the clock while the animation is running, and setCurrentTime poses the node through the
 * properties. Once the clock passes the total time, finishPass counts the repetition and either
 * starts over or clears the owner's active animation. The owner can be gone, so owner_ is tested
 * before use; finishPass relies on its caller for that.
 */
#include "animation/LHAnimation.h"

#include "animation/LHAnimationProperty.h"
#include "animation/LHNodeAnimationProtocol.h"
#include "base/LHUtils.h"
#include "scene/LHScene.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

constexpr float MinFramesPerSecond = 0.001F;

} // namespace

LHAnimation* LHAnimation::createWithDictionary(const LHDictionary& description,
                                               LHNodeAnimationProtocol* owner) {
    // The constructor divides by fps, so zero and negative values have to be caught here; at 25
    // fps a frame lasts 0.04 seconds.
    if (description.floatForKey("fps") < MinFramesPerSecond) {
        LHUtils::printWarning("\nWARNING: Animation " + description.stringForKey("name") +
                              " has no valid fps and is left out.\n");
        return nullptr;
    }
    return make<LHAnimation>(description, *owner);
}

LHAnimation::LHAnimation(const LHDictionary& description, LHNodeAnimationProtocol& owner)
    : owner_(&owner, owner.animatedNode()), name_(description.stringForKey("name")),
      repetitions_(description.intForKey("repetitions")),
      totalFrames_(description.floatForKey("totalFrames")),
      frameDuration_(1 / description.floatForKey("fps")),
      active_(description.boolForKey("active")) {
    for (const auto& [key, track] : description.value()["properties"].asMap()) {
        // A track that yields no property is skipped, and the others still play.
        if (LHAnimationProperty* property =
                LHAnimationProperty::createWithDictionary(track, *this)) {
            properties_.emplace_back(property);
        }
    }
}

LHAnimation::~LHAnimation() = default;

LHScene* LHAnimation::scene() const {
    return owner_ ? LHScene::of(&owner_->animatedNode()) : nullptr;
}

void LHAnimation::setActive(bool active) {
    active_ = active;
    if (owner_) {
        owner_->setActiveAnimation(active ? this : nullptr);
    }
}

bool LHAnimation::didFinishAllRepetitions() const {
    // Zero repetitions means endless play. With 2, the first pass brings the counter to 1 and play
    // goes on; the second brings it to 2 and ends it.
    return repetitions_ != 0 && animating_ && currentRepetition_ >= repetitions_;
}

void LHAnimation::restart() {
    resetOneShotFrames();
    currentRepetition_ = 0;
    currentTime_ = 0;
}

void LHAnimation::setCurrentTime(float seconds) {
    currentTime_ = seconds;
    // The pose comes before the end test, so the final frame is shown even when a long step jumps
    // past it.
    animateNodeToTime(seconds);
    if (currentTime_ > totalTime() && animating_ && owner_) {
        finishPass();
    }
}

void LHAnimation::updateTimeWithDelta(float seconds) {
    if (animating_) {
        setCurrentTime(currentTime_ + seconds);
    }
}

void LHAnimation::finishPass() {
    // In endless play this test stops the counter at 1 instead of letting it grow with every pass.
    if (currentRepetition_ <= repetitions_) {
        ++currentRepetition_;
    }
    const bool isLast = didFinishAllRepetitions();
    if (isLast) {
        owner_->setActiveAnimation(nullptr);
    } else {
        // The time beyond the end is dropped, not carried into the next pass.
        currentTime_ = 0;
        resetOneShotFrames();
    }

    // The hook may remove the node that owns this animation.
    const RefPtr<LHAnimation> keptAlive(this);
    if (LHScene* level = scene(); level && isLast) {
        level->didFinishedPlayingAnimation(this);
    } else if (level) {
        level->didFinishedRepetitionOnAnimation(this);
    }
}

void LHAnimation::animateNodeToTime(float seconds) {
    if (didFinishAllRepetitions() || !owner_) {
        return;
    }
    const float time = std::min(seconds, totalTime());
    // Later properties are applied before earlier ones, and subproperties before the property they
    // belong to, so where two write the same value the one applied last wins.
    for (LHAnimationProperty* property : std::views::reverse(properties_)) {
        for (LHAnimationProperty* subproperty : property->allSubproperties()) {
            updateNodeWithAnimationProperty(subproperty, time);
        }
        updateNodeWithAnimationProperty(property, time);
    }
}

void LHAnimation::updateNodeWithAnimationProperty(LHAnimationProperty* property, float seconds) {
    // A subproperty animates its own node, any other property that of the owner; when that node is
    // missing, nothing happens.
    LHNodeAnimationProtocol* subject =
        property && property->isSubproperty() ? property->subpropertyNode() : owner_.get();
    if (property && subject) {
        property->animate(subject->animatedNode(), seconds);
    }
}

void LHAnimation::resetOneShotFramesStartingFromFrameNumber(int frameNumber) {
    for (const auto& property : properties_) {
        property->resetOneShotFrames(frameNumber);
    }
}

Vec2 LHAnimation::convertFramePosition(Vec2 point, Node& node) const {
    const LHScene* level = scene();
    if (!level) {
        return node.position();
    }
    if (const auto* protocol = LHNodeProtocol::LHGetNodeProtocol(&node);
        protocol && protocol->isCamera()) {
        const Vec2 center = level->contentSize().center();
        // A camera moves against the point: with the center at (240, 160), the point (10, 20)
        // gives (230, -180).
        return Vec2{center.x, -center.y} - point;
    }
    if (!level->isTopLevel(node)) {
        // Children are placed from the center of their parent: in a parent of 100 by 60, the point
        // (5, 5) becomes (55, 35).
        return point + node.parent()->contentSize().center();
    }
    return point + level->pointFromDesignUnits({0, 0});
}
