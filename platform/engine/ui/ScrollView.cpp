#include "engine/ui/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Hit.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// How far a finger may slip, in points, and still tap.
constexpr float TapSlack = 5;
/// A touch on a list that is faster than this, in points a second, only stops it.
constexpr float CatchSpeed = 60;
constexpr float RestSpeed = 2;
constexpr float RestDistance = 0.1F;
constexpr float WheelNotchDistance = 45;
/// The overshoot at which the list follows the finger half as far.
constexpr float StretchDistance = 12;

// Rates at which things die away: each is down to 37 % after 1 / rate seconds.
constexpr float CoastingRate = 4;
constexpr float BrakingRate = 35;
constexpr float SpringRate = 12;
constexpr float FingerMemoryRate = 25;

float shareLeft(float rate, float time) {
    return std::exp(-rate * time);
}

} // namespace

ScrollView* ScrollView::create() {
    return engine::create<ScrollView>();
}

bool ScrollView::init() {
    setContainer(Node::create());
    // Drawn last, so that it hears of a touch before any row can swallow it.
    Node* sensor = Node::create();
    addChild(sensor, std::numeric_limits<int>::max());
    listen(*sensor);
    return true;
}

void ScrollView::onEnter() {
    // Not in `init`: a node that is removed and added again has lost its update.
    scheduleUpdate();
    Node::onEnter();
}

void ScrollView::listen(Node& sensor) {
    auto* touches = make<SingleTouchListener>();
    touches->onBegan = [this, touches](Touch*, Event*) {
        const bool taken = beginDrag();
        touches->swallowsTouches = taken && drag_->moving;
        return taken;
    };
    touches->onMoved = [this, touches](Touch* touch, Event*) {
        if (continueDrag(*touch)) {
            Director::instance().events().keepTouchFor(*touch, *touches);
        }
    };
    touches->onEnded = touches->onCancelled = [this](Touch*, Event*) { drag_.reset(); };
    sensor.addListener(touches);

    auto* wheel = make<MouseListener>();
    wheel->onScroll = [this](Vec2 location, Vec2 amount, Event* event) {
        if (isHit(*this, location)) {
            turnWheel(amount.y);
            event->stopPropagation();
        }
    };
    addListener(wheel);
}

void ScrollView::setContentSize(Size size) {
    const float growth = size.height - contentSize().height;
    Node::setContentSize(size);
    if (container_) {
        setContentOffset(contentOffset() + Vec2{0, growth});
    }
}

void ScrollView::setContainer(Node* container) {
    if (!ENGINE_ASSERT(container)) {
        return;
    }
    removeChild(container_);
    container_ = container;
    container->setAnchor({});
    addChild(container);
    setContentOffset({0, topOffset()});
}

void ScrollView::setContentOffset(Vec2 offset) {
    velocity_ = 0;
    container_->setPosition({0, withinRange(offset.y)});
}

bool ScrollView::letsTouchThrough(Vec2 worldPoint) const {
    return isHit(*this, worldPoint);
}

bool ScrollView::beginDrag() {
    if (drag_) {
        return false;
    }
    drag_ = Drag{.moving = std::abs(velocity_) > CatchSpeed};
    velocity_ = 0;
    return true;
}

bool ScrollView::continueDrag(const Touch& touch) {
    if (!drag_) {
        return false;
    }
    drag_->moving |= std::abs(touch.location().y - touch.startLocation().y) > TapSlack;
    if (drag_->moving) {
        const float way = toNodeSpace(touch.location()).y - toNodeSpace(touch.previousLocation()).y;
        // What would take the list beyond its range meets more and more resistance.
        const float start = contentOffset().y;
        const float free = way * overshoot() > 0 ? 0 : withinRange(start + way) - start;
        const float unresisted = std::clamp(free, std::min(way, 0.0F), std::max(way, 0.0F));
        const float resisted = way - unresisted;
        const float stretch = std::abs(overshoot()) + std::abs(resisted) / 2;
        const float distance = unresisted + resisted / (1 + stretch / StretchDistance);
        moveBy(distance);
        drag_->travelled += distance;
    }
    return drag_->moving;
}

void ScrollView::turnWheel(float notches) {
    // The speed that coasts to the target, which stays within range so that nothing bounces.
    const float offset = contentOffset().y;
    const float target = offset + velocity_ / CoastingRate - notches * WheelNotchDistance;
    velocity_ = (withinRange(target) - offset) * CoastingRate;
}

void ScrollView::update(float frameTime) {
    if (frameTime <= 0) {
        return;
    }
    if (drag_) {
        const float fingerSpeed = std::exchange(drag_->travelled, 0) / frameTime;
        velocity_ = mix(fingerSpeed, velocity_, shareLeft(FingerMemoryRate, frameTime));
    } else {
        coast(frameTime);
    }
}

void ScrollView::coast(float frameTime) {
    const float rate = overshoot() == 0 ? CoastingRate : BrakingRate;
    const float loss = velocity_ * (1 - shareLeft(rate, frameTime));
    moveBy(loss / rate);
    velocity_ = std::abs(velocity_) < RestSpeed ? 0 : velocity_ - loss;

    const float beyond = overshoot() * shareLeft(SpringRate, frameTime);
    container_->setPositionY(withinRange(contentOffset().y) +
                             (std::abs(beyond) < RestDistance ? 0 : beyond));
}

float ScrollView::topOffset() const {
    return contentSize().height - container_->contentSize().height;
}

float ScrollView::withinRange(float offset) const {
    return std::clamp(offset, topOffset(), std::max(topOffset(), 0.0F));
}

float ScrollView::overshoot() const {
    return contentOffset().y - withinRange(contentOffset().y);
}

void ScrollView::moveBy(float distance) {
    container_->setPositionY(contentOffset().y + distance);
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Rect window{{}, contentSize()};
    const Transform toWorld = parentToWorld * transformToParent();
    const Transform containerToWorld = toWorld * container_->transformToParent();
    const Rect shown = container_->transformToParent().inverse().boundsOf(window);

    renderer.pushClip(window, toWorld);
    for (Node* row : std::vector(container_->children())) {
        const Rect box = row->boundingBox();
        if (box.size.height == 0 || (box.maxY() >= shown.minY() && box.minY() <= shown.maxY())) {
            row->visit(renderer, containerToWorld);
        }
    }
    renderer.popClip();
}

void ScrollView::pause() {
    Node::pause();
    // A paused listener never hears the finger lift.
    drag_.reset();
}

} // namespace engine
