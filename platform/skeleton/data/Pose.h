#pragma once

#include "engine/core/Geometry.h"
#include "skeleton/data/SkeletonData.h"

namespace engine::skeleton {

/// A slot that has something to show, in the skeleton's space.
struct PosedSlot {
    Index region = None;
    Transform transform;
    Tint tint = {};
    bool isAdditive = false;
};

/// Works out what a skeleton looks like at one moment. It keeps its buffers from call to call, so
/// posing does not allocate. The skeleton must outlive it.
class Pose {
public:
    explicit Pose(const SkeletonData& skeleton);

    /// The visible slots, back to front, valid until the next call. Without an animation the
    /// skeleton is at rest.
    const std::vector<PosedSlot>& evaluate(Index skin, const Animation* animation, float time);

private:
    void applyAnimation(const Animation& animation, float time);
    void applyClip(const Clip& clip, float time, float outerDuration);
    void placeBones(Index skin);

    const SkeletonData& skeleton_;
    std::vector<BoneState> states_;
    std::vector<PosedSlot> placed_;
    std::vector<PosedSlot> visible_;
};

} // namespace engine::skeleton
