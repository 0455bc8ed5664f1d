/*
 * Gives map objects their shared touch and animation handling. A tap reaches the subclass through
 * `onPressed`, and a hidden placeholder from the layout supplies both the touch area and the
 * skeleton's scale. The skeleton exists only once `addSkeleton` has run, so `loop` and `play` must
 * come after it. Timed follow-ups run as actions on that skeleton, which is why starting another
 * animation drops them.
 */
#include "interfaces/world-scene/MapObject.h"

#include "common/Skeletons.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using Repeat = engine::SkeletonAnimation::Repeat;

bool MapObject::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setCancelTouchEnd(true);
    setTouchUpCallback([this](engine::Touch* touch, engine::Event*) { onPressed(touch); });
    return true;
}

bool MapObject::init(const Episode& episode) {
    // Set first, so that whatever `init()` sets off can already read the episode.
    setEpisode(episode);
    return init();
}

bool MapObject::bindMembers(layout::MemberBinder members) {
    const bool bound = needsPlaceholder() ? members.bind("dummySprite", placeholder_)
                                          : members.optional("dummySprite", placeholder_);
    if (!bound) {
        return false;
    }
    if (placeholder_) {
        placeholder_->setVisible(false);
        setInsideChecker(std::bind_front(&MapObject::isOnPlaceholder, this));
    }
    return true;
}

float MapObject::placeholderScale() const {
    return placeholder_->scaleX() * skeletons::NaturalScale;
}

bool MapObject::isOnPlaceholder(const engine::Touch* touch) const {
    // The skeleton stands on the anchor and reaches equally far to both sides of it.
    engine::Rect area = placeholder_->boundingBox();
    // The box starts at its left edge, so twice the anchor's distance from there is centred on the
    // anchor: 200 wide with an anchor of 0.4 becomes 160, 80 to each side.
    area.size.width *= 2 * placeholder_->anchor().x;
    return area.contains(toNodeSpace(touch->location()));
}

void MapObject::addSkeleton(std::string_view path, float scale) {
    skeleton_ = skeletons::create(path, scale);
    addChild(skeleton_, -1);
}

void MapObject::loop(std::string_view animation) {
    skeleton_->stopAllActions();
    skeleton_->setAnimation(animation, Repeat::Loop);
}

float MapObject::play(std::string_view animation, std::function<void()> next) {
    skeleton_->stopAllActions();
    skeleton_->setAnimation(animation, Repeat::Once);
    // The time scale shortens the wait: 2 seconds of animation at scale 2 end after 1.
    const float duration = skeleton_->animationDuration() / skeleton_->timeScale();
    if (next) {
        skeleton_->runAction(engine::actions::callAfter(duration, std::move(next)));
    }
    return duration;
}

float MapObject::playThenLoop(std::string_view animation, std::string rest) {
    // The callback owns `rest`, because it runs long after this call has returned.
    return play(animation, [this, rest = std::move(rest)] { loop(rest); });
}

void MapObject::setPresent(bool present) {
    setVisible(present);
    setEnabled(present);
}
