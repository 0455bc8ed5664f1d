/*
 * Creates views through a replaceable maker and converts between the frame's pixels and the
 * window's points, fitting the window into the frame with even margins.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A local static exists from its first use, so a maker can be set even during static
// initialisation.
View::Maker& maker() {
    static View::Maker made;
    return made;
}

} // namespace

std::unique_ptr<View> View::create(const std::string& title) {
    std::unique_ptr<View> view =
        maker() ? maker()(title) : std::make_unique<View>(DefaultFrameSize);
    // A maker must not return null, as the title is set at once.
    view->setTitle(title);
    return view;
}

View::Maker View::setMaker(Maker maker) {
    return std::exchange(engine::maker(), std::move(maker));
}

void View::setTitle(const std::string& title) {
    title_ = title;
    showTitle(title);
}

void View::setDesignResolution(Size design) {
    // A 960 x 640 frame and a design height of 320 give 480 x 320 points.
    windowSize_ = {frameSize_.width * design.height / frameSize_.height, design.height};
}

Rect View::viewport() const {
    // The tighter axis decides: 480 x 320 points in a 1000 x 640 frame get 2 pixels per point,
    // hence 960 x 640 with 20 pixels free at either side.
    const float pixelsPerPoint =
        std::min(frameSize_.width / windowSize_.width, frameSize_.height / windowSize_.height);
    const Size size{std::round(windowSize_.width * pixelsPerPoint),
                    std::round(windowSize_.height * pixelsPerPoint)};
    const Vec2 margin = frameSize_.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 View::toPoints(Vec2 pixel) const {
    const Rect area = viewport();
    // Pixels count down from the top, points up from the bottom.
    const Vec2 inside = Vec2{pixel.x, frameSize_.height - pixel.y} - area.origin;
    return windowSize_.pointAt({inside.x / area.size.width, inside.y / area.size.height});
}

} // namespace engine
