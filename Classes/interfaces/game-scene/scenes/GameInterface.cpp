#include "interfaces/game-scene/scenes/GameInterface.h"

#include "common/UiLayoutUtils.h"
#include "common/ZoomInButton.h"
#include "components/AudioManager.h"
#include "components/GameEvents.h"
#include "engine/text/Label.h"
#include "interfaces/game-scene/layers/PauseDialog.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "interfaces/game-scene/sprites/PowerUpItemButton.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"
#include "interfaces/game-scene/sprites/PowerUpItemNode.h"
#include "layout/MemberBinder.h"
#include "layout/Reader.h"
#include "loaders/QOGenericLoader.h"
#include "services/GoogleAnalyticsWrapper.h"

namespace {

constexpr std::array LitStarFrames{"level-left-yellow-star.png", "level-middle-yellow-star.png",
                                   "level-right-yellow-star.png"};

void click(const char* button) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent("Game scene", "Click", button, -1);
    AudioManager::getInstance()->playSfx(SfxInfo::ButtonClick);
}

void showPauseDialog() {
    constexpr int Level = 10;
    PauseDialog::openNode()->show(Level);
}

} // namespace

GameInterface* GameInterface::openNode(GameScene* scene) {
    using qo::GenericLoader;
    layout::LoaderLibrary library = UiLayoutUtils::newCommonLibrary();
    library.add("GameInterface", GenericLoader<GameInterface>::loader(scene));
    library.add("PowerUpItemButton", GenericLoader<PowerUpItemButton, qo::ButtonLoader>::loader());
    library.add("PowerUpItemLabel", GenericLoader<PowerUpItemLabel>::loader());
    library.add("PowerUpItemNode", GenericLoader<PowerUpItemNode>::loader());
    return layout::readAs<GameInterface>("game-scene/GameInterface", library);
}

GameInterface* GameInterface::create(GameScene* scene) {
    return engine::make<GameInterface>(*scene);
}

bool GameInterface::onAssignMemberVariable(Ref* target, std::string_view name, Node* node) {
    return target == this && layout::MemberBinder(name, node)
                                 .bind("bonus0", stars_[0])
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
    for (engine::Sprite* star : stars_) {
        star->setVisible(scene_.getState().has(GameState::StarExist));
    }
    levelLabel_->setString("Level " + std::to_string(scene_.getLevel()));

    pauseButton_->setSwallowTouches(true);
    pauseButton_->setClickCallback([this] { onPauseButtonPressed(); });
    changeSpeedButton_->setSwallowTouches(true);
    changeSpeedButton_->setClickCallback([this] { onChangeSpeedButtonPressed(); });
    showSpeed();

    event::ActivatePowerUpItem.listenWhileOnScreen(
        this, [this](const std::string&) { changeSpeedButton_->setVisible(false); });
    event::DeactivatePowerUpItem.listenWhileOnScreen(
        this, [this] { changeSpeedButton_->setVisible(true); });
}

void GameInterface::showTimeScore(int score) {
    timeScoreLabel_->setString(std::to_string(score));
}

void GameInterface::lightStar(std::size_t index) {
    stars_.at(index)->setFrameNamed(LitStarFrames.at(index));
}

engine::Node* GameInterface::getPauseButton() const {
    return pauseButton_;
}

void GameInterface::onBackButtonPressed() {
    click("Back button");
    showPauseDialog();
}

void GameInterface::onPauseButtonPressed() {
    click("Settings button");
    showPauseDialog();
}

void GameInterface::onChangeSpeedButtonPressed() {
    click("Change speed button");
    GameState& state = scene_.getState();
    const GameSpeedInfo& current = state.getSpeedInfos();
    const GameSpeedInfo& next = current.getNextSpeedInfo();
    state.remove(current);
    state.add(next);
    scene_.setTimeScale(next.getSpeed());
    showSpeed();
}

void GameInterface::showSpeed() {
    changeSpeedSprite_->setFrameNamed(scene_.getState().getSpeedInfos().getCaption() + ".png");
}
