/*
 * Fills and drives the display that lies over a running level. The layout file supplies the nodes,
 * bindMembers() ties them to the fields by name, and onNodeLoaded() then uses those fields to set
 * texts and button callbacks, so it needs the binding done first. The speed button writes its
 * choice into the scene's GameState, which this display reads back to pick its picture. The pause
 * button and the back button end in the same dialog.
 */
#include "interfaces/game-scene/scenes/GameInterface.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "components/GameEvents.h"
#include "engine/text/Label.h"
#include "interfaces/game-scene/layers/PauseDialog.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "interfaces/game-scene/sprites/PowerUpItemButton.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"
#include "interfaces/game-scene/sprites/PowerUpItemNode.h"

namespace {

constexpr std::string_view Screen = "Game scene";

constexpr std::array LitStarFrames{"level-left-yellow-star.png", "level-middle-yellow-star.png",
                                   "level-right-yellow-star.png"};

void showPauseDialog() {
    constexpr int Level = 10;
    PauseDialog::openNode()->show(Level);
}

} // namespace

GameInterface* GameInterface::openNode(GameScene* scene) {
    return LayoutFile("game-scene/GameInterface")
        .with<PowerUpItemButton>("PowerUpItemButton")
        .with<PowerUpItemLabel>("PowerUpItemLabel")
        .with<PowerUpItemNode>("PowerUpItemNode")
        .open<GameInterface>(scene);
}

GameInterface* GameInterface::create(GameScene* scene) {
    return engine::make<GameInterface>(*scene);
}

bool GameInterface::bindMembers(layout::MemberBinder members) {
    return members.bind("bonus0", stars_[0])
        .bind("bonus1", stars_[1])
        .bind("bonus2", stars_[2])
        .bind("levelLabel", levelLabel_)
        .bind("timeScoreLabel", timeScoreLabel_)
        .bind("itemNode", itemNode_)
        .bind("pauseButton", pauseButton_)
        .bind("changeSpeedButton", changeSpeedButton_)
        .bind("changeSpeedSprite", changeSpeedSprite_);
}

void GameInterface::onNodeLoaded() {
    // GameScene::init() adds StarExist before it opens this display, so the flag can be read once
    // here.
    for (engine::Sprite* star : stars_) {
        star->setVisible(scene_.getState().has(GameState::StarExist));
    }
    levelLabel_->setString("Level " + std::to_string(scene_.getLevel()));

    pauseButton_->setSwallowTouches(true);
    pauseButton_->setClickCallback([this] { onPauseButtonPressed(); });
    changeSpeedButton_->setSwallowTouches(true);
    changeSpeedButton_->setClickCallback([this] { onChangeSpeedButtonPressed(); });
    // A restart keeps the speed of the play before, so the picture is taken from the state and not
    // assumed to be the normal one.
    showSpeed();

    // The speed button is hidden while a power-up is active and comes back with the event that
    // ends it.
    event::ActivatePowerUpItem.listenWhileOnScreen(
        this, [this](const std::string&) { changeSpeedButton_->setVisible(false); });
    event::DeactivatePowerUpItem.listenWhileOnScreen(
        this, [this] { changeSpeedButton_->setVisible(true); });
}

void GameInterface::showTimeScore(int score) {
    timeScoreLabel_->setString(std::to_string(score));
}

void GameInterface::lightStar(std::size_t index) {
    // at() throws for an index beyond 2 instead of reaching outside the arrays.
    stars_.at(index)->setFrameNamed(LitStarFrames.at(index));
}

engine::Node* GameInterface::getPauseButton() const {
    return pauseButton_;
}

void GameInterface::onBackButtonPressed() {
    click(Screen, "Back button");
    showPauseDialog();
}

void GameInterface::onPauseButtonPressed() {
    click(Screen, "Settings button");
    showPauseDialog();
}

void GameInterface::onChangeSpeedButtonPressed() {
    click(Screen, "Change speed button");
    GameState& state = scene_.getState();
    const GameSpeedInfo& current = state.getSpeedInfos();
    const GameSpeedInfo& next = current.getNextSpeedInfo();
    // The old flag goes before the new one comes, so the state does not name two speeds at once.
    // showSpeed() comes last because it reads the state.
    state.remove(current);
    state.add(next);
    scene_.setTimeScale(next.getSpeed());
    showSpeed();
}

void GameInterface::showSpeed() {
    changeSpeedSprite_->setFrameNamed(scene_.getState().getSpeedInfos().getCaption() + ".png");
}
