#include "widgets/QOTouchListener.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "scenes/QONodeUtils.h"
#include "widgets/QOTouchManager.h"

#include <algorithm>

namespace qo {

using engine::Event;
using engine::Touch;
namespace actions = engine::actions;

namespace {

constexpr int ZoomInTag = 999;
constexpr int ZoomOutTag = 1000;
/// Seconds past its due time that a click put off may keep every other button waiting.
constexpr float LateClickAllowance = 0.25F;

/// Takes a copy, since the callback may replace itself.
void notify(TouchListener::TouchCallback callback, Touch* touch, Event* event) {
    if (callback) {
        callback(touch, event);
    }
}

} // namespace

TouchListener::TouchListener()
    : listener_(engine::make<engine::SingleTouchListener>()), subscription_(listener_) {
    listener_->onBegan = std::bind_front(&TouchListener::handleBegan, this);
    listener_->onMoved = std::bind_front(&TouchListener::handleMoved, this);
    listener_->onEnded = std::bind_front(&TouchListener::handleEnded, this);
    listener_->onCancelled = std::bind_front(&TouchListener::handleCancelled, this);
}

TouchListener::~TouchListener() = default;

void TouchListener::addListener() {
    listener_->setEnabled(false);
    node_->addListener(listener_);
}

void TouchListener::setEnabled(bool enabled) {
    listener_->setEnabled(enabled);
    updateState();
}

void TouchListener::updateState(ButtonState state) {
    if (state != ButtonState::Disabled) {
        state_ = state;
    }
}

void TouchListener::enableState(int mask) {
    if (mask & (1 << static_cast<int>(ButtonState::Pressed))) {
        setZoom(true);
    }
}

void TouchListener::setClickCallback(std::function<void()> callback) {
    setTouchUpCallback([callback = std::move(callback)](Touch*, Event*) { callback(); });
}

bool TouchListener::handleBegan(Touch* touch, Event* event) {
    if (TouchManager::getInstance()->isLocked() || !isActuallyVisible(node_)) {
        return false;
    }
    moved_ = false;
    inside_ = isInside(touch);
    if (inside_ != (touchType_ == TouchType::Inside)) {
        return false;
    }
    if (inside_) {
        zoom(true, zoomDuration_);
        updateState(ButtonState::Pressed);
        TouchManager::getInstance()->lock(touch);
    }
    notify(touchBegan_, touch, event);
    return true;
}

void TouchListener::handleMoved(Touch* touch, Event* event) {
    const engine::Vec2 step = touch->delta();
    if (step == engine::Vec2{}) {
        return;
    }
    if (cancelTouchEnd_ && std::max(std::abs(step.x), std::abs(step.y)) > moveThreshold_) {
        moved_ = true;
    }
    const bool wasInside = std::exchange(inside_, isInside(touch));
    if (inside_ != wasInside && touchType_ == TouchType::Inside) {
        zoom(inside_, remainingZoomTime(inside_));
        updateState(inside_ ? ButtonState::Pressed : ButtonState::Normal);
    }
    notify(touchMoved_, touch, event);
}

void TouchListener::handleEnded(Touch* touch, Event* event) {
    const bool endsWhereItCounts = inside_ == (touchType_ == TouchType::Inside);
    if (endsWhereItCounts && inside_ && zoomsWhilePressed()) {
        // The lock lasts until the click, so that no other button acts before this one.
        zoomOutThenClick(touch);
    } else {
        if (endsWhereItCounts) {
            deliverClick(touch, event);
        }
        TouchManager::getInstance()->unlock(touch);
    }
    if (inside_) {
        // The click may have disabled the widget, which must then go on looking disabled.
        state_ = ButtonState::Normal;
        updateState();
    }
}

void TouchListener::handleCancelled(Touch* touch, Event* /*event*/) {
    TouchManager::getInstance()->unlock(touch);
    // A list that begins to scroll cancels the touch; its button must not stay pressed.
    if (inside_ && touchType_ == TouchType::Inside) {
        zoom(false, remainingZoomTime(false));
        updateState(ButtonState::Normal);
    }
}

bool TouchListener::isInside(Touch* touch) const {
    if (insideChecker_) {
        return insideChecker_(touch);
    }
    return engine::Rect{{}, node_->contentSize()}.contains(node_->toNodeSpace(touch->location()));
}

void TouchListener::zoom(bool in, float duration) {
    if (!zoomsWhilePressed()) {
        return;
    }
    node_->stopActionsWithTag(ZoomInTag);
    node_->stopActionsWithTag(ZoomOutTag);
    const engine::Vec2 scale = in ? baseScale_ * zoomScaleRatio_ : baseScale_;
    node_->runAction(actions::scaleTo(duration, scale), in ? ZoomInTag : ZoomOutTag);
}

float TouchListener::remainingZoomTime(bool in) const {
    const float range = baseScale_.x * zoomScaleRatio_ - baseScale_.x;
    if (range == 0) {
        return 0;
    }
    const float zoomed = (node_->scaleX() - baseScale_.x) / range;
    return zoomDuration_ * std::max(in ? 1 - zoomed : zoomed, 0.0F);
}

void TouchListener::zoomOutThenClick(Touch* touch) {
    const auto* zoomIn = dynamic_cast<engine::FiniteAction*>(node_->actionWithTag(ZoomInTag));
    const float wait = zoomIn ? std::max(zoomDuration_ - zoomIn->elapsed(), 0.0F) : 0;
    // Holding the touch keeps it locked; should the node go first, the manager lets go of it.
    const auto deliver = [this, touch = engine::RefPtr(touch)] {
        // Another button may have sent the player elsewhere while this one was zooming.
        if (!engine::Director::instance().isChangingScene()) {
            Event event;
            deliverClick(touch, &event);
        }
        TouchManager::getInstance()->unlock(touch);
    };
    node_->runAction(
        actions::sequence({actions::delay(wait), actions::scaleTo(zoomDuration_, baseScale_),
                           actions::call(deliver)}),
        ZoomOutTag);
    // A paused node would hold its click, and the lock with it, for as long as it is paused.
    TouchManager::getInstance()->unlockAfter(touch, wait + zoomDuration_ + LateClickAllowance);
}

void TouchListener::deliverClick(Touch* touch, Event* event) const {
    if (!moved_) {
        notify(touchUp_, touch, event);
    }
}

} // namespace qo
