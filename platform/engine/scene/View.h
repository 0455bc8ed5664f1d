#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The surface that the game is drawn on, and the map between its pixels and the game's points.
/// This base shows nothing; a back end adds the window and feeds `EventDispatcher` its input.
class View {
public:
    /// What a back end makes the views of a game that it has not given one; see `create`.
    using Maker = std::function<std::unique_ptr<View>(const std::string& title)>;

    /// In pixels: the frame of a view that `create` makes without a back end.
    static constexpr Size DefaultFrameSize{960, 640};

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

    /// A view titled `title`, made the way the back end has set, or else of this base and
    /// `DefaultFrameSize` large. The caller owns it.
    static std::unique_ptr<View> create(const std::string& title);
    /// Replaces the way `create` makes views, and returns the former one; an empty maker
    /// restores the base's.
    static Maker setMaker(Maker maker);

    void setTitle(const std::string& title);
    const std::string& title() const { return title_; }
    /// Shows the frame that has just been drawn.
    virtual void present() {}

private:
    /// Where the back end puts the title on screen.
    virtual void showTitle(const std::string& /*title*/) {}

    std::string title_;
    Size frameSize_;
    Size windowSize_;
};

} // namespace engine
