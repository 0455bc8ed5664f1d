#pragma once

#include "engine/input/Touch.h"
#include "support/QONonCopyable.h"

namespace qo {

/// Lets one widget at a time own a touch, so that two buttons cannot be pressed together.
class TouchManager : private NonCopyable {
public:
    static TouchManager* getInstance();

    /// Holds `touch` in place of the one held.
    void lock(engine::Touch* touch) { touch_ = touch; }
    /// Ignores any touch but the one held.
    void unlock(engine::Touch* touch);
    /// Unlocks `touch` once `seconds` have passed, if it is still held then.
    void unlockAfter(engine::Touch* touch, float seconds);
    /// A touch that ended unseen by its widget is let go of here.
    bool isLocked();

private:
    TouchManager() = default;

    engine::RefPtr<engine::Touch> touch_;
};

} // namespace qo
