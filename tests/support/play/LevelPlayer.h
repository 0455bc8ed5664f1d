#pragma once

#include "interfaces/game-scene/scenes/GameScene.h"
#include "support/Stage.h"
#include "support/play/Solution.h"

#include <functional>

namespace support {

struct PlayResult {
    GameScene::Outcome outcome = GameScene::Outcome::Playing;
    int stars = 0;
    /// Of physics, when the play ended or was given up.
    float seconds = 0;

    bool won() const { return outcome == GameScene::Outcome::Won; }
};

/// Plays levels in the running game by touch alone.
class LevelPlayer {
public:
    /// How long after the last tap a level may still take to end.
    static constexpr float Patience = 12;

    explicit LevelPlayer(Stage& stage) : stage_(stage) {}

    void setFrameTime(float seconds) { frameTime_ = seconds; }
    /// Called after every frame of a play.
    void setObserver(std::function<void(GameScene&)> observer) { observer_ = std::move(observer); }

    /// Leaves whatever is on stage and opens the level through its loading screen. Null when it
    /// does not load.
    GameScene* open(int level, bool withTutorials = false);

    /// Makes the taps and waits for the outcome, for at least `minimumSeconds`. Tutorial pages are
    /// closed with the back key; a script is followed by its hand, in place of the taps.
    PlayResult play(GameScene& scene, std::vector<PlannedTap> taps, float minimumSeconds = 0);

    /// Seconds of physics since the level began.
    static float timeOf(const GameScene& scene);
    /// In the window; nothing when the target has gone.
    static std::optional<engine::Vec2> pointOf(const GameScene& scene, const PlannedTap& tap);

private:
    void touch(engine::Vec2 point);

    Stage& stage_;
    float frameTime_ = Stage::FrameTime;
    std::function<void(GameScene&)> observer_;
};

} // namespace support
