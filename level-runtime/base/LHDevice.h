#pragma once

#include "base/LHDictionary.h"

#include <string>
#include <vector>

/// One entry of a level's "devices", which lists them for the content scales 1, 2 and 4.
struct LHDevice {
    explicit LHDevice(const LHDictionary& entry);

    /// The entry for the running screen, or else the first; null when there are none.
    static const LHDevice* currentDeviceFromArray(const std::vector<LHDevice>& devices);
    /// The entry for the content scale; the frame size takes no part in the choice.
    static const LHDevice* deviceFromArrayWithSize(const std::vector<LHDevice>& devices,
                                                   engine::Size frameSize);

    /// The running screen's size in pixels.
    static engine::Size frameSize();
    /// The key under which a level holds values for one screen only, such as "1136x640".
    static std::string frameSizeKey(engine::Size frameSize = LHDevice::frameSize());
    /// The text that `positions` holds for a screen of that size; empty when it holds none.
    static std::string devicePosition(const LHDictionary& positions, engine::Size frameSize);

    engine::Size size;
    float ratio;
    /// Appended to the names of image folders.
    std::string suffix;
};
