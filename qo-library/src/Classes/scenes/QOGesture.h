#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/EventListener.h"

#include <limits>
#include <vector>

namespace qo {

/// A pan and pinch camera over parallax layers, mixed in beside a scene's node. One finger pans
/// while zoomed in, two zoom about their midpoint, and a flick glides on. It works by placing and
/// scaling the layers, which it does not own, as an eye in front of them would see them.
class Gesture {
public:
    enum class Border { Top, Left, Right, Bottom };
    using Touches = std::vector<engine::Touch*>;

    Gesture();
    virtual ~Gesture();

    /// Depth 0 is the main layer, which follows the fingers exactly and is anchored at its origin.
    /// Layers of negative depth are nearer the eye.
    void addLayer(engine::Node* layer, float depth);
    /// The depth of the horizon. Set it before the first zoom.
    void setHorizonOffset(float offset) { horizon_ = offset; }
    /// The part of the main layer that may be shown; the window's size at first.
    void setViewSize(engine::Size size) { viewSize_ = size; }

    void setZoomValue(float zoom) { zoomTo(zoom, {}); }
    /// Centres a point of the main layer, as far as the borders allow.
    void lookAt(engine::Vec2 point);

    /// Ends the gesture in progress; the fingers that are down are forgotten.
    void pauseGesture();
    void resumeGesture() { paused_ = false; }
    bool isGesturePaused() const { return paused_; }

    /// One step of a glide. The owner's own per-frame update overrides this and calls it.
    virtual void update(float frameTime) = 0;

    /// A new listener that calls the four handlers below, for the owner to add to its node.
    engine::MultiTouchListener* createTouchListener();

    /// An override calls its base.
    virtual void onTouchesBegan(const Touches& touches, engine::Event* event);
    virtual void onTouchesMoved(const Touches& touches, engine::Event* event);
    virtual void onTouchesEnded(const Touches& touches, engine::Event* event);
    virtual void onTouchesCancelled(const Touches& touches, engine::Event* event);

protected:
    /// Called after every move that leaves the eye at a border that stops glides.
    virtual void onCollideWithBorders(Border /*border*/) {}

    virtual float getMinZoomValue() const { return 1; }
    virtual float getMaxZoomValue() const { return 3; }
    /// A layer is hidden once the eye has come to this many times its depth.
    virtual float getViewDistanceRatio() const { return 5; }
    /// In square points: the least step that pans, and the least change of distance that zooms.
    virtual float getPanThreshold() const { return 0.5F; }
    virtual float getPinchThreshold() const { return 0.5F; }
    /// In points per frame: the flick that starts a glide, its top speed, and what a frame takes
    /// off.
    virtual float getAutoPanThreshold() const { return 10; }
    virtual float getAutoPanMaxDist() const { return 20; }
    virtual float getAutoPanDistDecay() const { return 1; }
    /// Horizontal borders are the top and the bottom.
    virtual bool doesStopAutoPanWhenCollideHorizontalBorders() const { return true; }
    virtual bool doesStopAutoPanWhenCollideVerticalBorders() const { return true; }

private:
    enum class Mode { Idle, Panning, Pinching };

    struct Layer {
        engine::WeakPtr<engine::Node> node;
        float depth;
    };

    /// The eye's depth at zoom 1, from where all layers look alike.
    static constexpr float FarAway = std::numeric_limits<float>::lowest();

    void pinch(engine::Vec2 first, engine::Vec2 second);
    void pan(engine::Vec2 location);
    void forget(const Touches& touches);

    void zoomTo(float zoom, engine::Vec2 point);
    /// These two return whether the eye met a border that stops glides.
    bool moveEye(engine::Vec2 fingerStep);
    bool placeEye(engine::Vec2 eye);
    float eyeLimit(float viewExtent, float windowExtent) const;
    bool reportBorders(float eye, float limit, Border lower, Border upper);
    void resetLayers();
    void updateLayers();
    void updateLayer(engine::Node& node, float depth);

    engine::Vec2 eye_;
    float eyeDepth_ = FarAway;
    float zoom_ = 1;
    float horizon_ = std::numeric_limits<float>::max();
    engine::Size viewSize_;

    std::vector<engine::RefPtr<engine::Touch>> heldTouches_;
    Mode mode_ = Mode::Idle;
    bool paused_ = false;
    engine::Vec2 lastLocation_;
    engine::Vec2 lastStep_;
    float lastSquaredSpan_ = 0;
    /// In points per frame; there is a glide while it is above 0.
    float glideSpeed_ = 0;
    engine::Vec2 glideDirection_;

    engine::WeakPtr<engine::Node> mainLayer_;
    /// The main layer comes first, since its children are placed through it.
    std::vector<Layer> layers_;
};

} // namespace qo
