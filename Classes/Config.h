#pragma once

#include "engine/core/Geometry.h"

#include <string>

/// The display and package constants. The publisher's values are in `GameSettings`.
class Config {
public:
    static const Config* getInstance();

    /// In points. The window is this high, and as wide as its aspect makes it.
    const engine::Size& getDesignResolution() const { return designResolution_; }

    /// The class of screen that the assets are made for; 0 would leave it to the device.
    int getScreenSize() const { return 2; }

    /// The set of pictures: 0 has one pixel a point, 1 has two and 2 has four.
    int getResourcesPackage() const;

    const std::string& getPackageName() const { return packageName_; }

private:
    engine::Size designResolution_{480, 320};
    std::string packageName_ = "com.kelvaro.hollopikku";
};
