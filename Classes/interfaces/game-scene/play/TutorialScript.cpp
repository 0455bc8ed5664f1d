/*
 * Plays a tutorial as a list of steps that either let the game run for a number of physics steps
 * or pause it until the player has done what is asked. `load` picks the script and has to come
 * before `start`, which subscribes to the event that ends a step; each such event runs the next
 * step. The flags Enabled, Processing and WaitingForUser tell the rest of the game which phase it
 * is in. After the last step the script unsubscribes, clears the flags and resumes the scene.
 */
#include "interfaces/game-scene/play/TutorialScript.h"

#include "common/Skeletons.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "interfaces/game-scene/GameUtils.h"
#include "interfaces/game-scene/layers/TutorialDialog.h"
#include "interfaces/game-scene/scenes/GameInterface.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "interfaces/game-scene/sprites/PowerUpItemNode.h"
#include "scene/LHGameWorldNode.h"

#include <algorithm>

using engine::Vec2;
using Script = GameState::TutorialCustom;
using Tutorial = GameState::Tutorial;

namespace {

// These are the actions as spelt in the property lists. An action that matches none of them lets
// the game run.
constexpr std::string_view ClickChest = "click_chest";
constexpr std::string_view ClickBird = "click_bird";
constexpr std::string_view ClickHammer = "click_hammer";
constexpr std::string_view Touch = "touch";
constexpr std::string_view ShowWoodPage = "show_tut_break_wood";
constexpr std::string_view ShowBananaPage = "show_tut_monkey_eat_banana";

constexpr Vec2 TopLeft{0, 1};
constexpr int HandZ = 2000;
/// Left of this the hand is mirrored.
constexpr float HandMirrorX = 40;
/// Brings the wrist of the mirrored hand back into the window.
constexpr float MirroredHandTilt = -45;

bool isButtonStep(std::string_view action) {
    return action == ClickChest || action == ClickBird || action == ClickHammer;
}

bool isPageStep(std::string_view action) {
    return action == ShowWoodPage || action == ShowBananaPage;
}

TutorialCustomInfo readStep(const engine::Value& entry) {
    const auto coordinate = [&entry](const char* key) {
        // A missing coordinate reads as -1, which keeps it apart from a real 0.
        return entry[key].isNone() ? -1 : entry[key].asFloat();
    };
    const std::string action = entry["action"].asString();
    // The delay is at least 1, so a delay of 0 still puts the next step on a later physics step.
    return {std::max(1, entry["delay"].asInt()),
            GameUtils::convertToScenePosition({coordinate("x"), coordinate("y")},
                                              isButtonStep(action) ? TopLeft : engine::Center),
            action};
}

/// Whether the lesson is due. It is given once per installation, with one free item.
bool beginLesson(GameState& state, const TutorialInfo& lesson, const StoreItemInfo& item) {
    if (!state.has(lesson)) {
        return false;
    }
    // A lesson already given loses its flag, so the rest of the game does not take it for due.
    if (preferences::key::GivePowerUpItem.get(lesson)) {
        state.remove(lesson);
        return false;
    }
    item += 1;
    // This is recorded at the beginning, so leaving the lesson halfway does not earn another free
    // item.
    preferences::key::GivePowerUpItem.set(true, lesson);
    return true;
}

} // namespace

void TutorialScript::load() {
    GameState& state = scene_.getState();
    if (state.has(Tutorial::Level1)) {
        // At most one script is read. `beginLesson` hands out an item, so the hammer is asked
        // about only when the bird's lesson is not due.
        read("tutorial-level-1.plist");
    } else if (beginLesson(state, Tutorial::PowerUpBird, Item::Bird)) {
        read("tutorial-bird.plist");
    } else if (beginLesson(state, Tutorial::PowerUpHammer, Item::Hammer)) {
        read("tutorial-hammer.plist");
    }
}

void TutorialScript::read(const std::string& fileName) {
    if (ENGINE_ASSERT(engine::FileSystem::instance().exists(fileName))) {
        const engine::Value script = engine::readPropertyList(fileName);
        std::ranges::transform(script.asVector(), std::back_inserter(steps_), readStep);
    }
    // This is set even when the file is missing. The list is then empty, and the first step goes
    // straight to `finish`, which clears the flag.
    scene_.getState().add(Script::Enabled);
}

void TutorialScript::start() {
    stepNumber_ = 0;
    LHGameWorldNode& world = *scene_.getGameWorldNode();
    // The first step waits for the next physics step instead of running inside this call.
    world.schedule(world.stepCount() + 1, [this] {
        stepDone_ = event::TutorialCustomStepDone.subscribe([this] { runNextStep(); });
        runNextStep();
    });
}

std::optional<Vec2> TutorialScript::getHandPoint() const {
    if (!scene_.getState().has(Script::WaitingForUser)) {
        return std::nullopt;
    }
    // `stepNumber_` has already moved past the step being shown, hence the subtraction. It is at
    // least 1 here, since `runNextStep` counts up before the waiting flag is set.
    const TutorialCustomInfo& step = steps_[stepNumber_ - 1];
    // A page is closed in its own dialog, so no touch in the level may count for it.
    return isPageStep(step.action) ? std::nullopt : std::optional(step.point);
}

void TutorialScript::onSceneResumed() {
    if (!scene_.getState().has(Script::Processing)) {
        return;
    }
    // The buttons are woken after the scene, so this has to wait for the next frame.
    scene_.scheduleOnce("hold-controls", 0, [this] {
        // The phase may have changed within that frame, and a step waiting for a button must keep
        // its button.
        if (scene_.getState().has(Script::Processing)) {
            holdPowerUpControls();
        }
    });
}

void TutorialScript::runNextStep() {
    if (stepNumber_ >= steps_.size()) {
        finish();
        return;
    }
    // The count goes up before the step acts, so an event that arrives while it acts finds the
    // following step.
    const TutorialCustomInfo& step = steps_[stepNumber_++];
    if (isButtonStep(step.action) || isPageStep(step.action) || step.action == Touch) {
        waitForPlayer(step);
    } else {
        letGameRun(step.delay);
    }
}

void TutorialScript::finish() {
    // The chest and its buttons go on reporting steps. Resuming again might wake a level that a
    // dialog covers.
    stepDone_.reset();
    scene_.getState().remove(Script::Enabled | Script::Processing | Script::WaitingForUser);
    if (hand_) {
        hand_->removeFromParent();
    }
    scene_.resume();
}

void TutorialScript::letGameRun(int physicsSteps) {
    scene_.getState().remove(Script::WaitingForUser);
    scene_.getState().add(Script::Processing);
    if (hand_) {
        hand_->setVisible(false);
    }
    scene_.resume();
    // The buttons are held after the scene resumes, so that the player cannot use a power-up while
    // the script runs the game.
    holdPowerUpControls();

    LHGameWorldNode& world = *scene_.getGameWorldNode();
    // The wait is counted in physics steps, not seconds: from step 200, a delay of 60 ends at step
    // 260.
    world.schedule(world.stepCount() + physicsSteps,
                   [] { event::TutorialCustomStepDone.dispatch(); });
}

void TutorialScript::waitForPlayer(const TutorialCustomInfo& step) {
    scene_.getState().remove(Script::Processing);
    scene_.getState().add(Script::WaitingForUser);
    scene_.pause();
    // Pausing the scene would also stop its input, but the touch being waited for has to get
    // through.
    engine::Director::instance().events().setPaused(&scene_, false);
    showHand(step.point);

    // Each button step leaves just the button it asks for switched on, so the player cannot stray
    // from the script.
    if (step.action == ClickChest) {
        scene_.getInterface()->getItemNode()->setAutoControl(true);
        event::HandleChestButton.dispatch(true);
    } else if (step.action == ClickBird) {
        event::HandleChestButton.dispatch(false);
        event::HandlePowerItemBird.dispatch(true);
    } else if (step.action == ClickHammer) {
        event::HandleChestButton.dispatch(false);
        event::HandlePowerItemHammer.dispatch(true);
    } else if (step.action == Touch) {
        holdPowerUpControls();
    } else {
        showPage(step.action == ShowWoodPage ? Tutorial::BreakWood : Tutorial::MonkeyEatBanana);
    }
}

void TutorialScript::showHand(Vec2 point) {
    // One hand serves all steps. It is made at the first wait and only hidden while the game runs.
    if (!hand_) {
        hand_ = skeletons::tappingHand(skeletons::LargeHandScale);
        scene_.getInterface()->addChild(hand_, HandZ);
    }
    hand_->setAnimation("click", engine::SkeletonAnimation::Repeat::Loop);
    hand_->setVisible(true);
    hand_->setPosition(point);
    // At x = 30 the hand is flipped and tilted by -45; at 40 it stands upright.
    const bool mirrored = point.x < HandMirrorX;
    hand_->setFlippedX(mirrored);
    hand_->setRotation(mirrored ? MirroredHandTilt : 0);
    // The hand must go on tapping while the scene is paused.
    hand_->resume();
}

void TutorialScript::showPage(GameState::Flags page) {
    // The flag is set before the dialog opens, because the dialog is built from the state. It is
    // removed before the event, so the next step starts without it.
    scene_.getState().add(page);
    const auto onClosed = [this, page] {
        scene_.getState().remove(page);
        event::TutorialCustomStepDone.dispatch();
    };
    TutorialDialog::openNode(scene_.getState())->addOnHideEndedCallback(onClosed)->show();
}

// Running phases and touch steps both use this, as neither expects a button to be pressed.
void TutorialScript::holdPowerUpControls() {
    scene_.getInterface()->getItemNode()->setAutoControl(false);
    event::HandleChestButton.dispatch(false);
    event::HandlePowerItemBird.dispatch(false);
    event::HandlePowerItemHammer.dispatch(false);
}
