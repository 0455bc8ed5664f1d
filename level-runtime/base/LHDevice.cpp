#include "base/LHDevice.h"

#include "base/LHUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

using namespace engine;

LHDevice::LHDevice(const LHDictionary& entry)
    : size(entry.sizeForKey("size")), ratio(entry.floatForKey("ratio")),
      suffix(entry.stringForKey("suffix")) {}

const LHDevice* LHDevice::currentDeviceFromArray(const std::vector<LHDevice>& devices) {
    if (devices.empty()) {
        return nullptr;
    }
    const float scale = Director::instance().contentScale();
    const std::size_t index = scale == 4 ? 2 : (scale == 2 ? 1 : 0);
    return &devices[index < devices.size() ? index : 0];
}

std::string LHDevice::frameSizeKey() {
    const View* view = Director::instance().view();
    const Size frame = view ? view->frameSize() : Size();
    return stringFromInt(static_cast<int>(frame.width)) + "x" +
           stringFromInt(static_cast<int>(frame.height));
}
