#pragma once

#include "engine/files/Json.h"
#include "skeleton/data/SkeletonData.h"

/// What the readers of skeleton files share. Everything here throws on a value it cannot accept.
namespace engine::skeleton {

std::array<float, 3> readColor(const Json& value);

/// The place of a region's name in `regions`, which gains it if it is new; `None` for null.
Index readRegion(const Json& value, std::vector<std::string>& regions);

template <typename Named>
Index requireIndex(const std::vector<Named>& items, const std::string& name, const char* kind) {
    const Index index = indexOf(items, name);
    if (index == None) {
        reject(std::string("no ") + kind + " is named " + inQuotes(name));
    }
    return index;
}

} // namespace engine::skeleton
