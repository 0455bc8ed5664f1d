/*
 * Gives one speed to objects of three different types by reducing each to an address, a weak owner
 * and a bound setter. Newcomers take the stored speed, and later changes reach those whose owner
 * still lives.
 */
#include "interfaces/game-scene/play/SlowMotionList.h"

#include "animation/LHNodeAnimationProtocol.h"
#include "skeleton/SkeletonAnimation.h"
#include "utils/TimeScale.h"

#include <algorithm>

void SlowMotionList::add(TSBase* object) {
    add({object, object->getInstance(), std::bind_front(&TSBase::setTimeScale, object)});
}

void SlowMotionList::add(engine::SkeletonAnimation* skeleton) {
    add({skeleton, skeleton, std::bind_front(&engine::SkeletonAnimation::setTimeScale, skeleton)});
}

void SlowMotionList::add(LHNodeAnimationProtocol* animatedNode) {
    // The owner is the object behind the protocol, found by a cast across types.
    add({animatedNode, dynamic_cast<engine::Ref*>(animatedNode),
         std::bind_front(&LHNodeAnimationProtocol::setAnimationTimeScale, animatedNode)});
}

void SlowMotionList::add(Entry entry) {
    // Only adding sweeps out dead entries, so `setTimeScale` has to check each owner before
    // calling its setter.
    std::erase_if(entries_, [](const Entry& each) { return !each.owner; });
    entry.setTimeScale(timeScale_);
    entries_.push_back(std::move(entry));
}

void SlowMotionList::removeEntry(const void* object) {
    const auto entry = std::ranges::find(entries_, object, &Entry::object);
    if (entry != entries_.end()) {
        entries_.erase(entry);
    }
}

void SlowMotionList::setTimeScale(float timeScale) {
    timeScale_ = timeScale;
    for (const Entry& entry : entries_) {
        if (entry.owner) {
            entry.setTimeScale(timeScale);
        }
    }
}
