#pragma once

#include "engine/input/EventListener.h"
#include "engine/input/Subscription.h"

#include <functional>

namespace qo {

enum class ButtonState { Normal, Pressed, Disabled };

/// Where a touch must begin for a widget to take it: on its node, or (for dialogs) beside it.
enum class TouchType { Inside, Outside };

/// The touch behaviour of every button, mixed in beside a node: it takes a touch that belongs to
/// the node, shows the pressed state, can zoom the node meanwhile, and reports the click.
class TouchListener {
public:
    using TouchCallback = std::function<void(engine::Touch*, engine::Event*)>;
    using InsideChecker = std::function<bool(engine::Touch*)>;

    TouchListener();
    virtual ~TouchListener();
    TouchListener(const TouchListener&) = delete;
    TouchListener& operator=(const TouchListener&) = delete;

    /// The node whose touches are judged, normally the widget itself; not owned.
    void setListeningNode(engine::Node* node) { node_ = node; }
    engine::Node* getListeningNode() const { return node_; }
    /// Starts listening on that node, disabled.
    void addListener();
    engine::SingleTouchListener* getEventListener() const { return listener_; }

    /// Switches touch handling and shows the matching state.
    void setEnabled(bool enabled);
    bool isEnabled() const { return listener_->isEnabled(); }
    ButtonState getButtonState() const { return isEnabled() ? state_ : ButtonState::Disabled; }
    /// Shows the present state again.
    void updateState() { updateState(getButtonState()); }
    /// An override calls this first and then shows the state.
    virtual void updateState(ButtonState state);

    void setSwallowTouches(bool swallow) { listener_->swallowsTouches = swallow; }
    bool isSwallowTouches() const { return listener_->swallowsTouches; }
    void setTouchType(TouchType type) { touchType_ = type; }
    TouchType getTouchType() const { return touchType_; }
    /// Replaces the test against the node's content size, whose edges count as inside.
    void setInsideChecker(InsideChecker checker) { insideChecker_ = std::move(checker); }

    /// Whether one step of more than the threshold, along either axis, spoils the click.
    void setCancelTouchEnd(bool cancel) { cancelTouchEnd_ = cancel; }
    bool isCancelTouchEnd() const { return cancelTouchEnd_; }
    void setTouchMovedThreshold(float points) { moveThreshold_ = points; }

    /// Whether the node grows while pressed. The click then comes once it has shrunk back, and no
    /// other widget takes a touch before it.
    void setZoom(bool zoom) { zoom_ = zoom; }
    bool isZoom() const { return zoom_; }
    void setZoomScaleRatio(float ratio) { zoomScaleRatio_ = ratio; }
    float getZoomScaleRatio() const { return zoomScaleRatio_; }
    void setZoomDuration(float seconds) { zoomDuration_ = seconds; }
    float getZoomDuration() const { return zoomDuration_; }
    /// `mask` has bit `1 << state` for each state; that of `Pressed` turns the zoom on.
    void enableState(int mask);

    /// The node's scale when it is not pressed.
    void setBaseScale(float scale) { baseScale_ = {scale, scale}; }
    void setBaseScale(float x, float y) { baseScale_ = {x, y}; }
    void setBaseScaleX(float x) { baseScale_.x = x; }
    void setBaseScaleY(float y) { baseScale_.y = y; }

    /// A callback may replace itself and remove the widget.
    void setTouchBeganCallback(TouchCallback callback) { touchBegan_ = std::move(callback); }
    void setTouchMovedCallback(TouchCallback callback) { touchMoved_ = std::move(callback); }
    void setTouchUpCallback(TouchCallback callback) { touchUp_ = std::move(callback); }
    const TouchCallback& getTouchUpCallback() const { return touchUp_; }
    /// Sets a touch-up callback that has no use for the touch.
    void setClickCallback(std::function<void()> callback);

private:
    bool handleBegan(engine::Touch* touch, engine::Event* event);
    void handleMoved(engine::Touch* touch, engine::Event* event);
    void handleEnded(engine::Touch* touch, engine::Event* event);
    void handleCancelled(engine::Touch* touch, engine::Event* event);

    bool isInside(engine::Touch* touch) const;
    bool zoomsWhilePressed() const { return zoom_ && zoomScaleRatio_ != 1; }
    void zoom(bool in, float duration);
    float remainingZoomTime(bool in) const;
    void zoomOutThenClick(engine::Touch* touch);
    void deliverClick(engine::Touch* touch, engine::Event* event) const;

    engine::Node* node_ = nullptr;
    engine::SingleTouchListener* listener_;
    engine::Subscription subscription_;

    ButtonState state_ = ButtonState::Normal;
    TouchType touchType_ = TouchType::Inside;
    bool inside_ = false;
    bool moved_ = false;
    bool cancelTouchEnd_ = false;
    float moveThreshold_ = 2;

    bool zoom_ = false;
    float zoomScaleRatio_ = 1.15F;
    float zoomDuration_ = 0.04F;
    engine::Vec2 baseScale_{1, 1};

    InsideChecker insideChecker_;
    TouchCallback touchBegan_;
    TouchCallback touchMoved_;
    TouchCallback touchUp_;
};

} // namespace qo
