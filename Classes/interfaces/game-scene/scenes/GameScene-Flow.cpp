// How a level is opened, begun, ended and left.

#include "common/InfoDialog.h"
#include "common/LifeExtensionDialog.h"
#include "common/level-dialogs/LevelComplete.h"
#include "common/level-dialogs/LevelFailed.h"
#include "common/life-button/LifeManager.h"
#include "components/AudioManager.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "images/QOScreenCapture.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/game-scene/layers/PowerUpDialog.h"
#include "interfaces/game-scene/layers/TutorialDialog.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "interfaces/game-scene/play/LevelReport.h"
#include "interfaces/game-scene/play/Scenery.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "interfaces/game-scene/scenes/GameSceneTransition.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "scene/LHGameWorldNode.h"
#include "services/ads/AdMobWrapper.h"
#include "services/parse/Parse.h"
#include "utils/ResourceUtils.h"
#include "utils/TimeUtils.h"

namespace actions = engine::actions;

namespace {

// Loaded for every level, along with the scenery images of its episode.
const std::vector<std::string> CommonImages{
    "game-scene.pvr.ccz", "apple.png",      "banana.png",   "pear.png",
    "honey.png",          "bee.png",        "fish.png",     "bear.png",
    "monkey.png",         "game-items.png", "platform.png", "movable-platform.png",
};

/// The power-ups are offered to a player who is past this level and has restarted more often.
constexpr int LastLevelWithoutOffer = 15;
// The comparison is strict, so the fifth restart in a row is the first that can bring the offer.
constexpr int MaxRestartsWithoutOffer = 4;

constexpr float ResultDialogDelay = 1;
constexpr int ResultDialogLevel = 10;
constexpr float MusicFadeTime = 0.5F;

void showOutOfLivesDialog() {
    InfoDialog::openNode()
        ->setContent("You are out of lives, please try again later!")
        ->addCloseButton()
        ->addOnHideEndedCallback([] { InterfaceFactory::showDialog<LifeExtensionDialog>(); })
        ->show();
}

void loseLife() {
    const LifeManager& lives = *LifeManager::getInstance();
    // With unlimited lives the count, the mark and the event are all skipped.
    if (lives.hasUnlimivedLives()) {
        return;
    }
    // The result is used as the number of lives left, so adding 1 gives the count before the loss:
    // with a maximum of 5, a result of 4 gives 5 and means full, while 3 gives 4 and does not.
    // Only a loss from a full count sets the mark; later losses leave that time in place.
    const bool wereFull = lives.decreaseLives(1) + 1 >= lives.getMaxLives();
    if (wereFull) {
        preferences::key::LastLifeMark.set(
            static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()));
    }
    event::DecreasingHeart.dispatch();
}

} // namespace

void GameScene::openScene(int level, int restartCount, const GameState& state) {
    const LifeManager& lives = *LifeManager::getInstance();
    if (lives.getCurrentLives() <= 0 && !lives.hasUnlimivedLives()) {
        showOutOfLivesDialog();
        return;
    }
    // The lambda holds its own copy of the state, because restart() passes a temporary that is
    // gone once it returns, while the loading screen may call this later.
    const auto createScene = [=] {
        ResourceUtils::getInstance()->addTexture("game-scene");
        return create(level, restartCount, state);
    };
    Transition::Builder()
        .setInSceneCallback(createScene)
        .setFailureCallback(openWorldMap)
        .addImageFilenames(scenery::imagesOf(preferences::calcEpisode(level)))
        .addImageFilenames(CommonImages)
        .build()
        ->run();
    ResourceUtils::getInstance()->removeTexture("world-scene-1");
    ResourceUtils::getInstance()->removeTexture("world-scene-2");
}

void GameScene::onEnterTransitionDidFinish() {
    LHScene::onEnterTransitionDidFinish();
    report::started(level_);
    kq::AdMobWrapper::getInstance()->hideBannerAd();
    // The image may arrive after the scene has gone, which the weak pointer detects. It is kept
    // for the dialog of a failed level.
    qo::captureScreenInPixels([self = engine::WeakPtr(this)](engine::Image* image) {
        if (self) {
            self->screenshot_ = image;
        }
    });
    runAction(actions::call([this] { runStartChain(); }));
}

void GameScene::runStartChain() {
    // A power-up that is switched on already would leave a script's steps undoable.
    const bool offersPowerUps = !state_.has(GameState::TutorialCustom::Enabled) &&
                                restartCount_ > MaxRestartsWithoutOffer &&
                                preferences::getLastLevel() > LastLevelWithoutOffer;
    if (!offersPowerUps) {
        startTutorials();
        return;
    }
    // Counting starts over, so the next offer takes five more restarts: the first of them opens
    // the level with 1, the fifth with 5, which is above 4.
    restartCount_ = 0;
    PowerUpDialog::openNode()->addOnHideEndedCallback([this] { startTutorials(); })->show();
}

void GameScene::startTutorials() {
    // A script takes precedence: with both kinds of flag set, the pages are not opened from here.
    if (state_.has(GameState::TutorialCustom::Enabled)) {
        showTutorialCustomItem();
    } else if (state_.hasAny(GameState::Tutorial::Enabled)) {
        TutorialDialog::openNode(state_)->show();
    }
}

// Besides answering, this records in the state which kind of animal was lost. failLevel() relies
// on that having happened, since the state goes to its dialog. The rectangle follows the world as
// it is moved and zoomed: at a world scale of 2, a scene 400 wide gives a width of 800, starting
// at the corner of the world's bounding box.
bool GameScene::isLevelFailed() {
    const LHGameWorldNode& world = *getGameWorldNode();
    const Matcher* lost =
        roster_.findLost({world.boundingBox().origin, contentSize() * world.scaleX()});
    if (lost) {
        state_.add(lost->getMatcherType() == MatcherType::Bear ? GameState::Animal::BearLose
                                                               : GameState::Animal::MonkeyLose);
    }
    return lost != nullptr;
}

void GameScene::failLevel() {
    report::failed(level_, playTime_);
    loseLife();
    parse::submitGameData();
    endLevel(Outcome::Failed, &GameScene::showLevelFailedDialog);
}

void GameScene::completeLevel() {
    report::completed(level_, starCount_, playTime_);
    endLevel(Outcome::Won, &GameScene::showLevelCompleteDialog);
}

// showDialog is a member pointer, called after the delay only if the scene still exists and is
// running. A player who has left in the meantime gets no result dialog.
void GameScene::endLevel(Outcome outcome, void (GameScene::*showDialog)()) {
    outcome_ = outcome;
    const auto showResult = [self = engine::WeakPtr(this), showDialog] {
        if (self && self->isRunning()) {
            (self.get()->*showDialog)();
        }
    };
    // The wait runs on a node of its own, which pausing the scene does not reach.
    engine::Director::instance().actions().runDetached(
        actions::callAfter(ResultDialogDelay, showResult), Node::create());
    pause();
    AudioManager::getInstance()->fadeOutBgm(MusicFadeTime);
}

void GameScene::showLevelFailedDialog() {
    LevelFailed::openNode(state_, level_, screenshot_)->show(ResultDialogLevel);
}

void GameScene::showLevelCompleteDialog() {
    LevelComplete::openNode(state_, level_, getTimeScore(), starCount_)->show(ResultDialogLevel);
}

// A restart after a pause or a failure raises the count that leads to the power-up offer, and one
// after a win sets it back to 0. With a count of 4, a failed try reopens the level with 5.
void GameScene::onSettingsCallback(CallbackType choice) {
    switch (choice) {
    case CallbackType::PauseWorldMap:
    case CallbackType::CompleteWorldMap:
    case CallbackType::FailedWorldMap:
        openWorldMap();
        break;
    case CallbackType::PauseRestart:
    case CallbackType::FailedRestart:
        restart(restartCount_ + 1);
        break;
    case CallbackType::CompleteRestart:
        restart(0);
        break;
    case CallbackType::CompleteNextLevel:
        // The next level starts at normal speed and with no restarts, whatever the state of this
        // one.
        openScene(level_ + 1, 0, GameState(GameState::Speed::Normal));
        break;
    case CallbackType::PauseResume:
        break;
    }
}

void GameScene::restart(int restartCount) const {
    report::restarted(level_);
    // The fresh state keeps just the speed and disables the tutorial pages, so power-up flags and
    // the record of a lost animal do not reach the new play. init() adds the star flag again where
    // it is due.
    openScene(level_, restartCount,
              GameState(state_.getSpeedInfos() | GameState::Tutorial::Disabled));
}

void GameScene::openWorldMap() {
    AudioManager::getInstance()->fadeOutBgm(MusicFadeTime);
    WorldScene::Builder().openInvitationDialog(true).open();
}
