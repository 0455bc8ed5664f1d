/*
 * Chooses the set of pictures by the class of screen; with `getScreenSize` fixed at 2, the answer
 * is set 1, which has two pixels a point.
 */
#include "Config.h"

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace {

/// From this many pixels a point on, a device gets the sharper pictures.
constexpr float SharpScreenDensity = 1.5F;

} // namespace

const Config* Config::getInstance() {
    // Made on the first call and then shared by every caller, who can only read it.
    static const Config config;
    return &config;
}

int Config::getResourcesPackage() const {
    switch (getScreenSize()) {
    case 3:
        return 2;
    case 2:
        return 1;
    case 0: {
        const engine::Size frame = engine::Director::instance().view()->frameSize();
        const float density = std::min(frame.height / designResolution_.height,
                                       frame.width / designResolution_.width);
        return density >= SharpScreenDensity ? 1 : 0;
    }
    default:
        return 0;
    }
}
