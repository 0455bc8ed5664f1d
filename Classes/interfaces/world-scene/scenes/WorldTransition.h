#pragma once

#include "interfaces/world-scene/scenes/WorldScene.h"
#include "scenes/QOTransitionScene.h"

namespace engine {
class SkeletonAnimation;
}

/// The curtain that closes over the old scene, shows how far the map has loaded, and opens on it.
class WorldScene::Transition : public qo::TransitionScene {
public:
    using Builder = BuilderOf<Transition>;

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void onLoadingTextureBegan() override;
    void onTextureLoaded(const std::string& fileName, engine::Texture* texture) override;
    void onLoadingTextureEnded() override;

    void updateLabel();
    void openCurtain();

    engine::SkeletonAnimation* curtain_ = nullptr;
    /// Holds the spinner and the label, which fade as one.
    Node* progress_ = nullptr;
    engine::Label* label_ = nullptr;
    std::size_t imageCount_ = 0;
    std::size_t loadedCount_ = 0;
};
