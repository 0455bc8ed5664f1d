#pragma once

#include <string>

/// How a pack is displayed in the shop. The files are names of sprite frames.
struct ShopItemInfo {
    static ShopItemInfo createItemInfo(std::string title, std::string description, std::string icon,
                                       std::string picture, bool flag) {
        return {.title = std::move(title),
                .description = std::move(description),
                .iconFile = std::move(icon),
                .pictureFile = std::move(picture),
                .secondFlag = flag};
    }

    std::string title;
    std::string description;
    bool firstFlag = true;
    std::string iconFile;
    float iconScale = 0.5F;
    std::string pictureFile;
    float pictureScale = 1;
    float pictureRatio = 0.5F;
    bool secondFlag = true;
    bool thirdFlag = true;
};
