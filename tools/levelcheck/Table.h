#pragma once

#include "support/CapturedLog.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "support/play/LevelPlayer.h"

class LHSprite;

namespace levelcheck {

/// Window sizes in pixels.
constexpr engine::Size Classic{960, 640};
constexpr engine::Size Wide{1136, 640};

/// Where levels are played: the started game, with every level reached and lives without end.
/// One in a process.
class Table {
public:
    explicit Table(support::Stage::Graphics graphics = support::Stage::Graphics::None);

    support::Stage& stage() { return stage_; }
    support::LevelPlayer& player() { return player_; }
    support::CapturedLog& log() { return log_; }

    /// For the levels opened from now on. Only without graphics.
    void setWindow(engine::Size pixels);

    /// Throws `std::runtime_error` when the level does not load.
    GameScene& open(int level);
    /// As on the first visit, with its pages or its script.
    GameScene& openWithTutorials(int level);
    support::PlayResult play(int level, const std::vector<support::PlannedTap>& taps);

private:
    support::Sandbox sandbox_;
    support::CapturedLog log_;
    support::Stage stage_;
    support::LevelPlayer player_{stage_};
};

/// The sprites that have a body.
std::vector<LHSprite*> piecesOf(const GameScene& scene);
/// The middle of a piece, in the points of the level's source.
engine::Vec2 placeOf(const GameScene& scene, const engine::Node& piece);

int starsOf(int level);

} // namespace levelcheck
