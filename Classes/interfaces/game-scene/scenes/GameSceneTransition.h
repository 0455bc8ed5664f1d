#pragma once

#include "interfaces/game-scene/scenes/GameScene.h"
#include "scenes/QOTransitionScene.h"

/// The loading screen of a level: a waiting monkey over a blur of the screen that was left.
class GameScene::Transition : public qo::TransitionScene {
public:
    using Builder = BuilderOf<Transition>;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Neither of the two scenes shows through.
    void draw(engine::Renderer& /*renderer*/, const engine::Transform& /*toWorld*/) override {}

protected:
    void onLoadingTextureEnded() override;
    void onPhaseChanged(Phase phase) override;

private:
    engine::SkeletonAnimation* monkey_ = nullptr;
};
