#pragma once

#include "skeleton/data/JsonReading.h"

namespace engine::skeleton {

/// Reads the "animations" object into a skeleton that already has its bones.
void readAnimations(const Json& animations, SkeletonData& skeleton);

} // namespace engine::skeleton
