#pragma once

#include "common/LayoutOwner.h"
#include "engine/scene/Node.h"

#include <deque>

namespace engine {
class Sprite;
}

/// The title picture, behind which the sign-ins are restored and the home scene's images and the
/// sounds load. The home scene follows once they have, and the picture has had its time.
class GameSplash : public engine::Node, public LayoutOwner {
public:
    /// The least number of seconds that it stays.
    static constexpr float WaitingDuration = 3;

    /// Replaces the running scene, without a transition.
    static void openScene();
    static GameSplash* create() { return engine::create<GameSplash>(); }

    static void preloadAudio();

    void onEnter() override;
    void onExit() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    /// Starts on the next image, or finishes the loading.
    void onTextureLoaded();
    void leaveWhenDone() const;

    engine::Sprite* background_ = nullptr;
    std::deque<std::string> images_;
    bool loaded_ = false;
    bool waited_ = false;
};
