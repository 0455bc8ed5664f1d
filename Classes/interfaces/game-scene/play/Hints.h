#pragma once

#include "engine/core/Ref.h"

class GameScene;

namespace engine {
class Node;
}

/// The hands that help a beginner without holding the game: on the wood to break next, and on the
/// pause button once nothing more can happen.
class Hints {
public:
    explicit Hints(GameScene& scene) : scene_(scene) {}

    /// From now on a hand marks the last wood that is whole.
    void startWoodHint();

    /// Looks whether the level is stuck, and says so once. Call it every frame.
    void watchForStandstill();

private:
    void touchWoodTutorial(float delay);
    void markLastWood();
    /// Whether everything has come to rest, and none of it against wood that could be broken.
    bool isLevelAboutToFail() const;

    GameScene& scene_;
    engine::WeakPtr<engine::Node> woodHand_;
    /// How many looks in a row have found the level stuck.
    int aboutToFailCount_ = 0;
    int lastLookedAtStep_ = 0;
};
