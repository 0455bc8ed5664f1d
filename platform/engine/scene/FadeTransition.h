#pragma once

#include "engine/scene/TransitionScene.h"

namespace engine {

/// Fades the outgoing scene into a colour in the first half of its duration, and the incoming scene
/// out of it in the second.
class FadeTransition : public TransitionScene {
public:
    /// Null without an incoming scene.
    static FadeTransition* create(float duration, Scene* incoming, Color3 color = Black);

    FadeTransition(float duration, Scene* incoming, Color3 color);

    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float duration_;
    Color3 color_;
    bool showsIncoming_ = false;
};

} // namespace engine
