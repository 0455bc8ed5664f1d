#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class SkeletonAnimation;
}

/// The beating heart, which also shows each life that is gained or lost.
class LifeIcon : public engine::Sprite {
public:
    using Callback = std::function<void()>;

    static LifeIcon* create() { return engine::create<LifeIcon>(); }
    bool init() override;

    void onEnter() override;

    /// `done` is called shortly before the animation would end, and cuts it off.
    void playIncreasingAnimation(Callback done = {});
    void playDecreasingAnimation(Callback done = {});

private:
    void startBeating();
    void play(const char* animation, Callback done);

    engine::SkeletonAnimation* skeleton_ = nullptr;
};
