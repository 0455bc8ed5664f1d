#pragma once

#include "LevelTest.h"

namespace levels {

/// A joint named "joint" from the node "a" to the node "b".
inline Map joint(const char* type, const Map& keys = {}) {
    return entry(type, "joint", with({{"spriteAUUID", "a"}, {"spriteBUUID", "b"}}, keys));
}

/// A static body that touches nothing, for joints to hold on to.
inline Map hook(const char* name, float x, float y) {
    return entry("LHNode", name,
                 {{"generalPosition", at(x, y)}, {"nodePhysics", Map{{"type", 0}}}});
}

/// A white rope that a swipe cuts.
inline Map rope(float length, const Map& keys = {}) {
    return joint("LHRopeJoint", with({{"length", length},
                                      {"segments", 10},
                                      {"thickness", 4},
                                      {"canBeCut", true},
                                      {"shouldDraw", true},
                                      {"colorOverlay", "{{1,1},{1,1}}"},
                                      {"alpha", 255}},
                                     keys));
}

} // namespace levels
