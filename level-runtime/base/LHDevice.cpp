/*
 * Picks a level's device entry by the content scale, and looks up per-screen values by a key built
 * from the frame size in pixels.
 */
#include "base/LHDevice.h"

#include "base/LHUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

using namespace engine;

LHDevice::LHDevice(const LHDictionary& entry)
    : size(entry.sizeForKey("size")), ratio(entry.floatForKey("ratio")),
      suffix(entry.stringForKey("suffix")) {}

const LHDevice* LHDevice::currentDeviceFromArray(const std::vector<LHDevice>& devices) {
    return deviceFromArrayWithSize(devices, frameSize());
}

const LHDevice* LHDevice::deviceFromArrayWithSize(const std::vector<LHDevice>& devices,
                                                  Size /*frameSize*/) {
    if (devices.empty()) {
        return nullptr;
    }
    const float scale = Director::instance().contentScale();
    // Scale 4 takes the third entry, 2 the second and any other the first. If the list is too
    // short it falls back to the first: with two entries, scale 4 gives index 0, not 1.
    const std::size_t index = scale == 4 ? 2 : (scale == 2 ? 1 : 0);
    return &devices[index < devices.size() ? index : 0];
}

Size LHDevice::frameSize() {
    const View* view = Director::instance().view();
    return view ? view->frameSize() : Size();
}

std::string LHDevice::frameSizeKey(Size frameSize) {
    // The casts drop fractions, and without a view the key is "0x0".
    return stringFromInt(static_cast<int>(frameSize.width)) + "x" +
           stringFromInt(static_cast<int>(frameSize.height));
}

std::string LHDevice::devicePosition(const LHDictionary& positions, Size frameSize) {
    return positions.stringForKey(frameSizeKey(frameSize));
}
