#include "interfaces/game-scene/play/SlowMotionList.h"

#include "animation/LHNodeAnimationProtocol.h"
#include "skeleton/SkeletonAnimation.h"
#include "utils/TimeScale.h"

void SlowMotionList::add(TSBase* object) {
    add({object->getInstance(), std::bind_front(&TSBase::setTimeScale, object)});
}

void SlowMotionList::add(engine::SkeletonAnimation* skeleton) {
    add({skeleton, std::bind_front(&engine::SkeletonAnimation::setTimeScale, skeleton)});
}

void SlowMotionList::add(LHNodeAnimationProtocol* animatedNode) {
    add({dynamic_cast<engine::Ref*>(animatedNode),
         std::bind_front(&LHNodeAnimationProtocol::setAnimationTimeScale, animatedNode)});
}

void SlowMotionList::add(Entry entry) {
    std::erase_if(entries_, [](const Entry& each) { return !each.owner; });
    entry.setTimeScale(timeScale_);
    entries_.push_back(std::move(entry));
}

void SlowMotionList::setTimeScale(float timeScale) {
    timeScale_ = timeScale;
    for (const Entry& entry : entries_) {
        if (entry.owner) {
            entry.setTimeScale(timeScale);
        }
    }
}
