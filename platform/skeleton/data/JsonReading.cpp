/*
 * Converts the colours and region names that bones and animation keys have in common.
 */
#include "skeleton/data/JsonReading.h"

#include <algorithm>

namespace engine::skeleton {

std::array<float, 3> readColor(const Json& value) {
    const Color4F color = Color4F::of(readHexColor(value));
    return {color.r, color.g, color.b};
}

Index readRegion(const Json& value, std::vector<std::string>& regions) {
    if (value.is_null()) {
        return None;
    }
    const auto name = value.get<std::string>();
    // For an unknown name the search gives the list's size, which is the place the new name then
    // takes.
    const Index index = std::ranges::find(regions, name) - regions.begin();
    if (index == regions.size()) {
        regions.push_back(name);
    }
    return index;
}

} // namespace engine::skeleton
