/*
 * Lays pictures out along a line from the centre, either as a tight diagonal stack or as a wide
 * row. Both layouts come from placeOf and differ only in the step, and expanded_ records which one
 * is in force. Taps on the group or outside it go through minimize or maximize to spread, which
 * slides the pictures across.
 */
#include "interfaces/world-scene/widgets/DynamicAvatarGroup.h"

#include "common/Click.h"
#include "common/friends/DynamicAvatar.h"
#include "engine/actions/Actions.h"

namespace {

/// So that the pictures all but touch when they stand in a row.
constexpr float AvatarScale = 1.3F;

// With the centre at (25, 25), index 2 lands at (31, 31) in the stack and at (109, 25) in the row.
// Index 0 stays put in both.
engine::Vec2 placeOf(std::size_t index, engine::Vec2 step) {
    return DynamicAvatarGroup::ContentSize.center() + step * static_cast<float>(index);
}

} // namespace

bool DynamicAvatarGroup::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setContentSize(ContentSize);
    setCancelTouchEnd(true);
    setClickCallback([this] { onPressed(); });

    ActiveNodeButton* outside = ActiveNodeButton::create();
    outside->setContentSize(ContentSize);
    outside->setTouchType(qo::TouchType::Outside);
    outside->setCancelTouchEnd(true);
    outside->setClickCallback([this] { onPressedOutside(); });
    addChild(outside);
    return true;
}

void DynamicAvatarGroup::loadImages(const std::vector<std::string>& urls) {
    // Pictures from an earlier call are used again, and only the missing ones are created.
    while (avatars_.size() < urls.size()) {
        addChild(avatars_.emplace_back(DynamicAvatar::create()));
    }
    for (std::size_t i = 0; i < urls.size(); ++i) {
        avatars_[i]->loadImage(urls[i]);
        avatars_[i]->setScale(AvatarScale);
        avatars_[i]->setLocalZ(-static_cast<int>(i));
        avatars_[i]->setPosition(placeOf(i, DeltaMinimizingPosition));
    }
}

void DynamicAvatarGroup::minimize() {
    expanded_ = false;
    spread(DeltaMinimizingPosition);
}

void DynamicAvatarGroup::maximize() {
    expanded_ = true;
    spread(DeltaMaximizingPosition);
}

void DynamicAvatarGroup::onPressed() {
    click();
    if (expanded_) {
        minimize();
    } else {
        maximize();
    }
}

void DynamicAvatarGroup::onPressedOutside() {
    if (expanded_) {
        minimize();
    }
}

void DynamicAvatarGroup::spread(engine::Vec2 step) const {
    for (std::size_t i = 0; i < avatars_.size(); ++i) {
        // A move still running from the last tap would otherwise pull at the same position as the
        // new one.
        avatars_[i]->stopAllActions();
        avatars_[i]->runAction(engine::actions::moveTo(Duration, placeOf(i, step)));
    }
}
