/*
 * Shows a lost level and sends the player's way out of it to the level. openNode builds the dialog
 * from its layout, onNodeLoaded fills in the heading, animals and button callbacks, and onEnter
 * plays the loss. Restart, Close and the back button each end in choose, while Help leaves the
 * dialog open and sends the level nothing.
 */
#include "common/level-dialogs/LevelFailed.h"

#include "common/Click.h"
#include "common/InfoDialog.h"
#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "common/life-button/LifeButton.h"
#include "common/social-dialogs/FriendRankingNode.h"
#include "components/AudioManager.h"
#include "components/PreferenceKeys.h"
#include "layout/StandIns.h"
#include "services/Facebook.h"
#include "services/GoogleAnalyticsWrapper.h"

namespace {

constexpr const char* Screen = "Level fail scene";
constexpr float HandScale = 0.38F;

} // namespace

LevelFailed* LevelFailed::openNode(const GameState& state, int level, engine::Image* screenshot) {
    // The level goes to two places: the ranking node that the layout embeds, and the dialog
    // itself.
    return LayoutFile("level-dialogs/LevelFailed")
        .with<FriendRankingNode>("FriendRankingNode", level)
        .open<LevelFailed>(state, level, screenshot);
}

LevelFailed* LevelFailed::create(const GameState& state, int level, engine::Image* screenshot) {
    auto* dialog = engine::make<LevelFailed>();
    return dialog->initWithParams(state, level, screenshot) ? dialog : nullptr;
}

bool LevelFailed::initWithParams(const GameState& state, int level, engine::Image* screenshot) {
    // The fields are set before the base init, so that whatever it calls already finds them.
    state_ = state;
    level_ = level;
    screenshot_ = screenshot;
    return LevelEnded::init();
}

bool LevelFailed::bindMembers(layout::MemberBinder members) {
    return LevelEnded::bindMembers(members) || members.bind("restartButton", restartButton_)
                                                   .bind("helpButton", helpButton_)
                                                   .bind("closeButton", closeButton_)
                                                   .bind("lifeButton", lifeButton_);
}

void LevelFailed::onNodeLoaded() {
    showAnimals(state_.has(GameState::Animal::BearLose), state_.has(GameState::Animal::MonkeyLose));
    heading_.show(level_, state_.has(GameState::StarExist));
    helpButton_->setClickCallback([this] { pressedHelp(); });
    closeButton_->setClickCallback([this] { pressedClose(); });
    restartButton_->setClickCallback([this] { pressedRestart(); });
}

void LevelFailed::onEnter() {
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen(Screen);
    LevelEnded::onEnter();
    lifeButton_->playDecreasingAnimation();
    AudioManager::getInstance()->playSfx(SfxInfo::Lose);
    // The post-increment compares the old value: the count goes from 0 to 1 on the first entry,
    // which shows the hint, and later entries only raise it.
    if (preferences::key::FailCounter++ == 0) {
        pointAtRestart();
    }
}

void LevelFailed::pointAtRestart() {
    // No hint for a button that the layout lacks.
    if (layout::StandIns::holds(*restartButton_)) {
        return;
    }
    Node* hand = skeletons::tappingHand(HandScale);
    // The button's position is relative to its parent, but the hand becomes a child of the dialog.
    // The point therefore goes through world space into the dialog's own space, or the hand would
    // be off wherever the two spaces differ.
    hand->setPosition(
        toNodeSpace(restartButton_->parent()->toWorldSpace(restartButton_->position())));
    addChild(hand);
}

void LevelFailed::pressedClose() {
    choose(Screen, "Close button", CallbackType::FailedWorldMap);
}

void LevelFailed::pressedRestart() {
    choose(Screen, "Restart button", CallbackType::FailedRestart);
}

void LevelFailed::pressedHelp() {
    click(Screen, "Help button");
    // Sharing needs a Facebook login; without one the player gets a message instead, and no login
    // is started here.
    if (facebook::isLoggedIn()) {
        facebook::shareImage(screenshot_);
    } else {
        InfoDialog::openNode()
            ->addCloseButton()
            ->setContent("Log in Facebook to ask for help!")
            ->show();
    }
}

void LevelFailed::onBackButtonPressed() {
    // Same result as the Close button; only the label passed along differs.
    choose(Screen, "Back button", CallbackType::FailedWorldMap);
}
