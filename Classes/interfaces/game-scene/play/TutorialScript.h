#pragma once

#include "components/records/GameState.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Subscription.h"

#include <optional>
#include <string>
#include <vector>

class GameScene;

namespace engine {
class SkeletonAnimation;
}

/// One step of a script.
struct TutorialCustomInfo {
    /// Physics steps; only for a step that lets the game run.
    int delay = 1;
    /// Where the hand points, in the window.
    engine::Vec2 point;
    std::string action;
};

/// The scripted tutorials of the first level and of the two power-ups. A step either holds the game
/// until the player has done what the hand shows, or lets it run with the player's touches ignored.
/// The scene's `GameState::TutorialCustom` flags say which.
class TutorialScript {
public:
    explicit TutorialScript(GameScene& scene) : scene_(scene) {}

    /// Reads the script that the scene's tutorial flags call for, if any, and hands out the free
    /// power-up that it teaches.
    void load();
    /// Runs the first step after the next physics step.
    void start();

    /// The point that the player is to touch now; none while the game runs or a page is shown.
    std::optional<engine::Vec2> getHandPoint() const;

    /// Closing a dialog wakes every button, so those that the script keeps still are held again.
    void onSceneResumed();

private:
    void read(const std::string& fileName);
    void runNextStep();
    void finish();

    void letGameRun(int physicsSteps);
    void waitForPlayer(const TutorialCustomInfo& step);
    void showHand(engine::Vec2 point);
    void showPage(GameState::Flags page);
    void holdPowerUpControls();

    GameScene& scene_;
    std::vector<TutorialCustomInfo> steps_;
    /// How many steps have begun.
    std::size_t stepNumber_ = 0;
    engine::WeakPtr<engine::SkeletonAnimation> hand_;
    engine::Subscription stepDone_;
};
