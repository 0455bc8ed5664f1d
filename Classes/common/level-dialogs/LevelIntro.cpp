/*
 * Presents a level before it is played and opens it on Play. The level number is stored before the
 * base init; once the layout is loaded it decides whether stars show, which saved result is read,
 * and whether the hint hand appears. Play goes straight to the game scene, while Close and the
 * back button both dismiss the dialog.
 */
#include "common/level-dialogs/LevelIntro.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "common/social-dialogs/FriendRankingNode.h"
#include "components/AudioManager.h"
#include "components/GPreferences.h"
#include "engine/text/Label.h"
#include "interfaces/game-scene/scenes/GameScene.h"

namespace {

constexpr const char* Screen = "Level intro dialog";
constexpr int FirstLevelWithStars = 4;
constexpr float MusicFadeDuration = 0.5F;

} // namespace

LevelIntro* LevelIntro::openNode(int level) {
    return LayoutFile("level-dialogs/LevelIntro")
        .with<FriendRankingNode>("FriendRankingNode", level)
        .open<LevelIntro>(level);
}

LevelIntro* LevelIntro::create(int level) {
    auto* dialog = engine::make<LevelIntro>();
    return dialog->initWithLevel(level) ? dialog : nullptr;
}

bool LevelIntro::initWithLevel(int level) {
    level_ = level;
    return FullscreenDialog::init();
}

bool LevelIntro::bindMembers(layout::MemberBinder members) {
    return heading_.bindMembers(members) || members.bind("scoreLabel", scoreLabel_)
                                                .bind("playButton", playButton_)
                                                .bind("closeButton", closeButton_);
}

void LevelIntro::onNodeLoaded() {
    // Levels 1 to 3 have no stars, so their heading hides them.
    heading_.show(level_, level_ >= FirstLevelWithStars);
    showBestResult();
    playButton_->setClickCallback([this] { pressedPlay(); });
    closeButton_->setClickCallback([this] { pressedClose(); });
    // Only the first level points a hand at Play. As a child of the button, the hand moves with
    // it.
    if (level_ == 1) {
        playButton_->addChild(skeletons::sidewaysHand());
    }
}

void LevelIntro::showBestResult() {
    const int score = preferences::getLevelScore(level_);
    // A score of 0 counts as no result yet, and the label stays empty.
    scoreLabel_->setString(score != 0 ? "Best score: " + std::to_string(score) : "");

    // The cap keeps the index within the heading's three stars, since a larger one would throw. A
    // saved bonus of 2 turns stars 0 and 1 yellow and leaves star 2 dark.
    const int stars = std::min(preferences::getLevelBonus(level_), LevelHeading::StarCount);
    for (int index = 0; index < stars; ++index) {
        heading_.star(index)->setFrameNamed(LevelHeading::yellowStarFrame(index));
    }
}

void LevelIntro::pressedPlay() {
    // Not an answer: without lives the level does not open, and the dialog stays in use.
    click(Screen, "Play button");
    AudioManager::getInstance()->fadeOutBgm(MusicFadeDuration);
    GameScene::openScene(level_, 0, GameState(GameState::Speed::Normal));
}

void LevelIntro::pressedClose() {
    dismiss(Screen, "Close button");
}

void LevelIntro::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}
