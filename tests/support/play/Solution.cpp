/*
 * Reads the recorded way to win a level from its property list, level 7 from
 * solutions/level-007.plist. The taps keep the order of the file; nothing here sorts them.
 */
#include "support/play/Solution.h"

#include "engine/core/Text.h"
#include "engine/files/PropertyList.h"

namespace support {

Solution Solution::of(int level) {
    const engine::Value file =
        engine::readPropertyList(engine::format("solutions/level-%03d.plist", level));
    Solution solution{file["idea"].asString(), {}};
    for (const engine::Value& tap : file["taps"].asVector()) {
        solution.taps.push_back({tap["time"].asFloat(),
                                 tap["target"].asString(),
                                 {tap["x"].asFloat(), tap["y"].asFloat()}});
    }
    return solution;
}

} // namespace support
