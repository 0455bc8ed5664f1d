#pragma once

#include "base/LHDictionary.h"

/// A key frame of a track. Subclasses hold its values.
class LHFrame {
public:
    explicit LHFrame(const LHDictionary& description)
        : frameIndex_(description.intForKey("frameIndex")) {}
    virtual ~LHFrame() = default;

    int frameIndex() const { return frameIndex_; }

    /// For a frame that acts once a pass: whether it has done so.
    bool wasShot() const { return wasShot_; }
    void setWasShot(bool wasShot) { wasShot_ = wasShot; }

private:
    int frameIndex_;
    bool wasShot_ = false;
};

/// The key frames round a moment. After the last key frame both are that one.
struct LHFrameSpan {
    LHFrame& begin;
    LHFrame& end;
    /// From 0 at `begin` towards 1 at `end`.
    float progress;
};
