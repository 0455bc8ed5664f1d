/*
 * Turns touches into the place and depth of one eye, and derives the layers' positions and scales
 * from it. The touch handlers pass moves on to `pan` or `pinch`. Both lead to `placeEye`, which
 * clamps the eye, reports borders and updates the layers; at zoom 1 `zoomTo` resets the layers
 * instead. `zoom_` and `eyeDepth_` must change together. A flick leaves a speed and a direction,
 * which `update` uses up frame by frame.
 */
#include "scenes/QOGesture.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace qo {

using engine::Event;
using engine::Node;
using engine::Size;
using engine::Touch;
using engine::Vec2;

namespace {

constexpr float Epsilon = std::numeric_limits<float>::epsilon();

Size windowSize() {
    return engine::Director::instance().windowSize();
}

// The bounds may come in either order, since `eyeLimit` can be negative.
float clampBetween(float value, float bound, float otherBound) {
    return std::clamp(value, std::min(bound, otherBound), std::max(bound, otherBound));
}

/// Where the origin of a layer lies that is magnified about the eye.
float originOf(float eye, float magnification) {
    return eye > Epsilon ? eye - magnification * eye : 0;
}

} // namespace

Gesture::Gesture() : eye_(windowSize().center()), viewSize_(windowSize()) {}

Gesture::~Gesture() = default;

void Gesture::addLayer(Node* layer, float depth) {
    if (!ENGINE_ASSERT(layer)) {
        return;
    }
    if (depth == 0) {
        ENGINE_ASSERT(!mainLayer_);
        mainLayer_ = layer;
    }
    layers_.insert(depth == 0 ? layers_.begin() : layers_.end(), {layer, depth});
}

void Gesture::lookAt(Vec2 point) {
    // At zoom 2 with the window's centre at 50, point 40 gives eye 30. The main layer's origin is
    // then -30, and the point shows at 2 * 40 - 30 = 50.
    placeEye(point + (point - windowSize().center()) * (-eyeDepth_ / horizon_));
}

void Gesture::pauseGesture() {
    paused_ = true;
    mode_ = Mode::Idle;
    heldTouches_.clear();
}

void Gesture::update(float /*frameTime*/) {
    if (glideSpeed_ > 0) {
        // The speed drops before the move, so a border can still zero it afterwards. With a decay
        // of 1, a glide from 3 moves 3, 2 and 1 points.
        const float speed = std::exchange(glideSpeed_, glideSpeed_ - getAutoPanDistDecay());
        if (moveEye(glideDirection_ * speed)) {
            glideSpeed_ = 0;
        }
    }
}

engine::MultiTouchListener* Gesture::createTouchListener() {
    auto* listener = engine::make<engine::MultiTouchListener>();
    // The listener keeps a bare `this`, so it must not fire once the gesture is gone.
    listener->onBegan = std::bind_front(&Gesture::onTouchesBegan, this);
    listener->onMoved = std::bind_front(&Gesture::onTouchesMoved, this);
    listener->onEnded = std::bind_front(&Gesture::onTouchesEnded, this);
    listener->onCancelled = std::bind_front(&Gesture::onTouchesCancelled, this);
    return listener;
}

void Gesture::onTouchesBegan(const Touches& touches, Event* /*event*/) {
    heldTouches_.insert(heldTouches_.end(), touches.begin(), touches.end());
    glideSpeed_ = 0;
}

void Gesture::onTouchesMoved(const Touches& /*touches*/, Event* /*event*/) {
    // A touch that nobody else holds has ended without our hearing of it.
    std::erase_if(heldTouches_, [](Touch* touch) { return touch->referenceCount() < 2; });

    if (heldTouches_.size() == 2) {
        pinch(heldTouches_[0]->location(), heldTouches_[1]->location());
    } else if (heldTouches_.size() == 1 && mode_ != Mode::Pinching && eyeDepth_ != FarAway) {
        pan(heldTouches_[0]->location());
    }
}

void Gesture::onTouchesEnded(const Touches& touches, Event* /*event*/) {
    const float threshold = getAutoPanThreshold();
    // This must precede `forget`, which resets the mode. With the default limits, a last step of
    // (15, 20) is 25 long and glides at 20.
    if (mode_ == Mode::Panning && lastStep_.dot(lastStep_) > threshold * threshold) {
        glideDirection_ = lastStep_.normalized();
        glideSpeed_ = std::min(lastStep_.length(), getAutoPanMaxDist());
    }
    forget(touches);
}

void Gesture::onTouchesCancelled(const Touches& touches, Event* /*event*/) {
    forget(touches);
}

void Gesture::pinch(Vec2 first, Vec2 second) {
    const float squaredSpan = (second - first).dot(second - first);
    const float previous = std::exchange(lastSquaredSpan_, squaredSpan);
    const bool wasPinching = std::exchange(mode_, Mode::Pinching) == Mode::Pinching;
    // The first call only records the span. Spans of 100 and then 150 points multiply the zoom by
    // sqrt(22500 / 10000) = 1.5.
    if (wasPinching && previous > 0 && std::abs(previous - squaredSpan) > getPinchThreshold()) {
        zoomTo(zoom_ * std::sqrt(squaredSpan / previous), (first + second) / 2);
    }
}

void Gesture::pan(Vec2 location) {
    const bool wasPanning = std::exchange(mode_, Mode::Panning) == Mode::Panning;
    // A new pan starts with a zero step, or the layers would jump from where the last pan ended.
    lastStep_ = wasPanning ? location - lastLocation_ : Vec2{};
    lastLocation_ = location;
    if (lastStep_.dot(lastStep_) > getPanThreshold()) {
        moveEye(lastStep_);
    }
}

void Gesture::forget(const Touches& touches) {
    for (Touch* touch : touches) {
        std::erase(heldTouches_, touch);
    }
    mode_ = Mode::Idle;
}

void Gesture::zoomTo(float zoom, Vec2 point) {
    const float oldZoom =
        std::exchange(zoom_, clampBetween(zoom, getMinZoomValue(), getMaxZoomValue()));
    if (zoom_ <= 1 + Epsilon) {
        // The eye's depth below would divide by 0 at zoom 1.
        zoom_ = 1;
        eyeDepth_ = FarAway;
        resetLayers();
        return;
    }

    eyeDepth_ = horizon_ / (1 - zoom_);
    if (point != Vec2{} && mainLayer_) {
        // The layer still has its old scale and position here, which the formula needs to keep the
        // pivot under the fingers. Going from scale 1 at origin 0 to zoom 2 about 50 puts the eye
        // at 50 and the origin at -50.
        const Vec2 pivot = mainLayer_->toNodeSpace(point);
        placeEye((pivot * (mainLayer_->scaleX() - zoom_) + mainLayer_->position()) / (1 - zoom_));
    } else {
        // Keeps the main layer's origin, eye * (1 - zoom): eye 40 at zoom 2 becomes 20 at zoom 3,
        // both giving -40.
        placeEye(oldZoom > 1 ? eye_ * (1 - oldZoom) / (1 - zoom_) : eye_);
    }
}

bool Gesture::moveEye(Vec2 fingerStep) {
    // This comes to the step divided by zoom - 1. At zoom 3 a step of 10 moves the eye by -5 and
    // so the main layer by 10.
    return placeEye(eye_ - fingerStep / zoom_ * ((horizon_ - eyeDepth_) / horizon_));
}

bool Gesture::placeEye(Vec2 eye) {
    const Size window = windowSize();
    const Vec2 limit{eyeLimit(viewSize_.width, window.width),
                     eyeLimit(viewSize_.height, window.height)};
    eye_ = {clampBetween(eye.x, 0, limit.x), clampBetween(eye.y, 0, limit.y)};

    bool collided = false;
    if (doesStopAutoPanWhenCollideVerticalBorders()) {
        collided |= reportBorders(eye_.x, limit.x, Border::Left, Border::Right);
    }
    if (doesStopAutoPanWhenCollideHorizontalBorders()) {
        collided |= reportBorders(eye_.y, limit.y, Border::Bottom, Border::Top);
    }
    updateLayers();
    return collided;
}

float Gesture::eyeLimit(float viewExtent, float windowExtent) const {
    if (viewExtent + Epsilon >= windowExtent) {
        return windowExtent;
    }
    // From this depth the view just fills the window, which leaves the eye no room to move.
    const float fillingDepth = -horizon_ / (windowExtent / viewExtent - 1);
    // With horizon 100, window 100 and view 50, the filling depth is -100, the eye's depth at zoom
    // 2. At zoom 3 the eye is at -50 and the limit is 50 / 200 * 100 = 25. Below zoom 2 the limit
    // is negative.
    return (eyeDepth_ - fillingDepth) / (horizon_ - fillingDepth) * windowExtent;
}

bool Gesture::reportBorders(float eye, float limit, Border lower, Border upper) {
    const bool atLower = eye <= Epsilon;
    const bool atUpper = eye >= limit - Epsilon;
    if (atLower) {
        onCollideWithBorders(lower);
    }
    if (atUpper) {
        onCollideWithBorders(upper);
    }
    return atLower || atUpper;
}

void Gesture::resetLayers() {
    for (const Layer& layer : layers_) {
        if (Node* node = layer.node) {
            node->setVisible(true);
            node->setScale(1);
            node->setPosition(node == mainLayer_ ? Vec2{} : windowSize().center());
        }
    }
}

void Gesture::updateLayers() {
    for (const Layer& layer : layers_) {
        if (layer.node) {
            updateLayer(*layer.node, layer.depth);
        }
    }
}

void Gesture::updateLayer(Node& node, float depth) {
    // At ratio 5 a layer of depth -10 is hidden once the eye reaches -50, well before the divisor
    // below gets to 0.
    const bool inFrontOfEye = depth * getViewDistanceRatio() > eyeDepth_;
    node.setVisible(inFrontOfEye);
    if (!inFrontOfEye) {
        return;
    }
    // Depth 0 gives the zoom, and the horizon's depth gives 1.
    const float magnification = (horizon_ - eyeDepth_) / (depth - eyeDepth_);
    const Vec2 origin{originOf(eye_.x, magnification), originOf(eye_.y, magnification)};
    const Vec2 position = origin + (windowSize() * magnification).pointAt(node.anchor());

    if (mainLayer_ && node.parent() == mainLayer_) {
        // The parent's placing applies on top, so it is taken out here: magnification 1.5 at zoom
        // 2 becomes scale 0.75. The main layer must already be up to date.
        node.setPosition(mainLayer_->toNodeSpace(position));
        node.setScale(magnification / zoom_);
    } else {
        node.setPosition(position);
        node.setScale(&node == mainLayer_ ? zoom_ : magnification);
    }
}

} // namespace qo
