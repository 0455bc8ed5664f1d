/*
 * Opens a level and plays it by stepping the stage one frame at a time. Two clocks run side by
 * side: taps and the time limit follow the physics, while loading, reading pauses and standstills
 * are counted in frames. Each round of play() answers a page or a hand, makes the taps that are
 * due, then steps, until there is an outcome or a limit is reached.
 */
#include "support/play/LevelPlayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "scene/LHGameWorldNode.h"
#include "scenes/QODialogManager.h"

#include <algorithm>

namespace support {
namespace {

using engine::Director;
using engine::Vec2;

constexpr float LongestLoad = 10;
/// The physics stands still under a dialog or a script's hand; a play gives up after so long.
constexpr float LongestStandstill = 10;
/// Between two answers to a page or a hand, so that each has time to take effect.
constexpr float ReadingTime = 0.5F;

bool isDialogUp(const GameScene& scene) {
    return qo::DialogManager::getInstance()->getRunningNode() != &scene;
}

} // namespace

GameScene* LevelPlayer::open(int level, bool withTutorials) {
    Director& director = Director::instance();
    director.shutDown();
    // An empty scene goes on stage, so that the loop below cannot take an earlier level for the
    // new one.
    stage_.show(engine::Scene::create());

    GameState state(GameState::Speed::Normal);
    if (!withTutorials) {
        state.add(GameState::Tutorial::Disabled);
    }
    GameScene::openScene(level, 0, state);
    for (float time = 0; time < LongestLoad; time += frameTime_) {
        stage_.step(1, frameTime_);
        if (auto* scene = dynamic_cast<GameScene*>(director.runningScene())) {
            return scene;
        }
    }
    return nullptr;
}

PlayResult LevelPlayer::play(GameScene& scene, std::vector<PlannedTap> taps, float minimumSeconds) {
    std::ranges::stable_sort(taps, {}, &PlannedTap::time);
    const float lastTap = taps.empty() ? 0 : taps.back().time;
    // With the last tap at 8 s and a minimum of 5 s, the limit is max(5, 8 + 12) = 20 s; without
    // taps or a minimum it is 12 s.
    const float timeLimit = std::max(minimumSeconds, lastTap + Patience);
    if (scene.getState().has(GameState::TutorialCustom::Enabled)) {
        // Cleared only after the limit is set, which thus still allows for the planned taps.
        taps.clear();
    }

    auto nextTap = taps.begin();
    float standstill = 0;
    float sinceAnswer = 0;
    while (scene.getOutcome() == GameScene::Outcome::Playing && timeOf(scene) < timeLimit &&
           standstill < LongestStandstill) {
        const auto hand = scene.getTutorialHandPoint();
        // A dialog goes before a hand, and both wait out the pause, even at the start of a play.
        if (sinceAnswer >= ReadingTime && isDialogUp(scene)) {
            Director::instance().events().dispatchKeyRelease(engine::Key::Back);
            sinceAnswer = 0;
        } else if (sinceAnswer >= ReadingTime && hand) {
            touch(*hand);
            sinceAnswer = 0;
        }
        const float now = timeOf(scene);
        // Due taps wait while a dialog is up, even one that the previous tap opened. A tap whose
        // target has gone is skipped, not tried again.
        for (; nextTap != taps.end() && nextTap->time <= now && !isDialogUp(scene); ++nextTap) {
            if (const auto point = pointOf(scene, *nextTap)) {
                touch(*point);
            }
        }

        stage_.step(1, frameTime_);
        sinceAnswer += frameTime_;
        // Any progress of the physics since `now` starts the count afresh.
        standstill = timeOf(scene) > now ? 0 : standstill + frameTime_;
        if (observer_) {
            observer_(scene);
        }
    }
    return {scene.getOutcome(), scene.getStarCount(), timeOf(scene)};
}

float LevelPlayer::timeOf(const GameScene& scene) {
    LHGameWorldNode* world = scene.getGameWorldNode();
    // 120 steps of 1/60 s make 2 s, however long the frames were.
    return static_cast<float>(world->stepCount()) * world->stepSettings().fixedTimeStep;
}

std::optional<Vec2> LevelPlayer::pointOf(const GameScene& scene, const PlannedTap& tap) {
    const engine::Node* target = scene.getChildNodeWithUUID(tap.target);
    if (!target) {
        return std::nullopt;
    }
    return target->toWorldSpace(target->contentSize().center()) + tap.offset;
}

void LevelPlayer::touch(Vec2 point) {
    stage_.touchDown(point);
    stage_.touchUp(point);
}

} // namespace support
