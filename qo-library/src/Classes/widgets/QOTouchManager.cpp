/*
 * Keeps the one touch that locks out other buttons, until it is unlocked, its time runs out or
 * nobody else refers to it.
 */
#include "widgets/QOTouchManager.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace qo {

TouchManager* TouchManager::getInstance() {
    static TouchManager instance;
    return &instance;
}

void TouchManager::unlock(engine::Touch* touch) {
    if (touch == touch_) {
        touch_ = nullptr;
    }
}

// The timer refers to the touch weakly, since a counted reference would hide from isLocked that
// the manager is its last holder.
void TouchManager::unlockAfter(engine::Touch* touch, float seconds) {
    // One key serves: only the touch held can be waited for.
    engine::Director::instance().scheduler().schedule(
        this, "unlock", engine::Timing::once(seconds),
        [touch = engine::WeakPtr(touch)](float) { getInstance()->unlock(touch.get()); });
}

bool TouchManager::isLocked() {
    if (touch_ && touch_->referenceCount() == 1) {
        touch_ = nullptr;
    }
    return touch_ != nullptr;
}

} // namespace qo
