#pragma once

#include "base/LHDictionary.h"

#include <string>
#include <vector>

/// One entry of a level's "devices", which lists them for the content scales 1, 2 and 4.
struct LHDevice {
    explicit LHDevice(const LHDictionary& entry);

    /// The entry for the running screen, or else the first; null when there are none.
    static const LHDevice* currentDeviceFromArray(const std::vector<LHDevice>& devices);

    /// The key under which a level holds values for the running screen only, such as "1136x640".
    static std::string frameSizeKey();

    engine::Size size;
    float ratio;
    /// Appended to the names of image folders.
    std::string suffix;
};
