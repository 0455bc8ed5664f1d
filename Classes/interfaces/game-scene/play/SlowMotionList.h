#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class LHNodeAnimationProtocol;
class TSBase;

namespace engine {
class SkeletonAnimation;
}

/// Everything in a level whose speed follows the game speed. It keeps nothing alive: what leaves
/// the level drops out by itself.
class SlowMotionList {
public:
    /// The newcomer gets the present speed at once.
    void add(TSBase* object);
    void add(engine::SkeletonAnimation* skeleton);
    void add(LHNodeAnimationProtocol* animatedNode);

    /// Takes out the first entry of the object, if there is one, and leaves its speed as it is.
    void remove(const TSBase* object) { removeEntry(object); }
    void remove(const engine::SkeletonAnimation* skeleton) { removeEntry(skeleton); }
    void remove(const LHNodeAnimationProtocol* animatedNode) { removeEntry(animatedNode); }

    void setTimeScale(float timeScale);

private:
    struct Entry {
        /// What it was added as, which is what it is removed as.
        const void* object;
        engine::WeakPtr<engine::Ref> owner;
        std::function<void(float)> setTimeScale;
    };

    void add(Entry entry);
    void removeEntry(const void* object);

    std::vector<Entry> entries_;
    float timeScale_ = 1;
};
