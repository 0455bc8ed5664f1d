#pragma once

#include "animation/LHAnimationProperty.h"

/// Poses a whole rig from its root bone, bone by bone by name. A bone that either of the key frames
/// round a moment does not name stays as it is. On any other node the track changes nothing.
class LHRootBoneProperty : public LHAnimationProperty {
public:
    using LHAnimationProperty::LHAnimationProperty;

private:
    LHFrame* readFrame(const LHDictionary& description) final;
    void apply(engine::Node& target, const LHFrameSpan& span) final;
};
