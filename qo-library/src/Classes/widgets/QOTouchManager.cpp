#include "widgets/QOTouchManager.h"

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

bool TouchManager::isLocked() {
    if (touch_ && touch_->referenceCount() == 1) {
        touch_ = nullptr;
    }
    return touch_ != nullptr;
}

} // namespace qo
