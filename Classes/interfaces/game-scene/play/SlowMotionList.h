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

    void setTimeScale(float timeScale);

private:
    struct Entry {
        engine::WeakPtr<engine::Ref> owner;
        std::function<void(float)> setTimeScale;
    };

    void add(Entry entry);

    std::vector<Entry> entries_;
    float timeScale_ = 1;
};
