#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// The surface that the game is drawn on, and the map between its pixels and the game's points.
/// This base shows nothing; a back end adds the window and feeds `EventDispatcher` its input.
class View {
public:
    explicit View(Size frameSize) : frameSize_(frameSize), windowSize_(frameSize) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    /// Makes the window as many points high as `design`, and as wide as the frame's aspect gives.
    /// That size is kept when the frame is resized later.
    void setDesignResolution(Size design);
    /// In points.
    Size windowSize() const { return windowSize_; }

    /// In pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = size; }
    /// The largest centred part of the frame that has the window's aspect, in pixels.
    Rect viewport() const;
    /// Converts a pixel position counted from the frame's top left corner.
    Vec2 toPoints(Vec2 pixel) const;

    virtual void setTitle(const std::string& /*title*/) {}
    /// Shows the frame that has just been drawn.
    virtual void present() {}

private:
    Size frameSize_;
    Size windowSize_;
};

} // namespace engine
