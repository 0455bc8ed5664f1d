#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Scene;
}

/// The maker's logo: the first thing on screen, until the loading splash takes over.
class AndroidSplashScene : public engine::Node {
public:
    /// A new scene, for the caller to run.
    static engine::Scene* openScene();
    static AndroidSplashScene* create() { return engine::create<AndroidSplashScene>(); }

    void onEnter() override;
    void onExit() override;
};
