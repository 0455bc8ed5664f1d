/*
 * Shows the result of a completed level, counts its stars into the score and leads on from there.
 * initWithParams keeps the result; onNodeLoaded saves it, sets up the buttons and starts the
 * count, in which the last showStar brings the fanfare and, for a new best, the high score mark.
 * onEnter reports the screen, refreshes the share button and submits the scores. Closing and
 * restarting pass on a callback type, while going on may first offer a Google sign-in or open the
 * world map instead.
 */
#include "common/level-dialogs/LevelComplete.h"

#include "GameSettings.h"
#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "common/level-dialogs/Milestones.h"
#include "common/social-dialogs/FriendRankingNode.h"
#include "components/AudioManager.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/AchievementManager.h"
#include "services/Facebook.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "services/GooglePlus.h"
#include "utils/ProjectUtils.h"

using namespace engine::actions;

namespace {

constexpr const char* Screen = "Level complete scene";
// Added for each star to the score that is saved, shown and shared alike.
constexpr int PointsPerStar = 10000;
constexpr int MaxSignInPrompts = 3;

/// The seconds from one star to the next, and from the last to the fanfare.
constexpr float Beat = 0.5F;
constexpr float MarkSmallScale = 0.5F;
constexpr float MarkLargeScale = 0.8F;

bool sharesOnGooglePlus() {
    return preferences::key::CurrentSocialNetwork.get() == SocialNetwork::GooglePlus;
}

} // namespace

LevelComplete* LevelComplete::openNode(const GameState& state, int level, int score, int stars) {
    auto* dialog = LayoutFile("level-dialogs/LevelComplete")
                       .with<FriendRankingNode>("FriendRankingNode", level)
                       .open<LevelComplete>(state, level, score, stars);
    milestones::check();
    return dialog;
}

LevelComplete* LevelComplete::create(const GameState& state, int level, int score, int stars) {
    auto* dialog = engine::make<LevelComplete>();
    return dialog->initWithParams(state, level, score, stars) ? dialog : nullptr;
}

bool LevelComplete::initWithParams(const GameState& state, int level, int score, int stars) {
    // Set before the base initialises, so that the steps after it find the result in place.
    state_ = state;
    level_ = level;
    score_ = score;
    stars_ = stars;
    return LevelEnded::init();
}

bool LevelComplete::bindMembers(layout::MemberBinder members) {
    // The dialog's own names are tried only if the base's binding returns false.
    return LevelEnded::bindMembers(members) || members.bind("scoreLabel", scoreLabel_)
                                                   .bind("highscoreSprite", highScoreSprite_)
                                                   .bind("restartButton", restartButton_)
                                                   .bind("shareButton", shareButton_)
                                                   .bind("nextButton", nextButton_)
                                                   .bind("switchButton", switchButton_)
                                                   .bind("closeButton", closeButton_);
}

void LevelComplete::onNodeLoaded() {
    // Saved at once with the points of all the stars, before they are counted on screen, so
    // leaving during the count loses nothing. The answer is kept for the last star, which decides
    // on the high score mark.
    isNewBest_ = preferences::saveLevelInfo(level_, scoreWith(stars_), stars_);

    showAnimals(state_.has(GameState::Animal::BearPresent),
                state_.has(GameState::Animal::MonkeyPresent));
    heading_.show(level_, state_.has(GameState::StarExist));
    highScoreSprite_->setVisible(false);
    showScore(0);
    setUpButtons();
    // Without stars to count no showStar runs: the score stays as first shown, the high score mark
    // stays hidden, and the fanfare is timed from here.
    if (state_.has(GameState::StarExist)) {
        countStars();
    } else {
        playWinSoundSoon();
    }
}

void LevelComplete::setUpButtons() {
    nextButton_->setClickCallback([this] { pressedNext(); });
    closeButton_->setClickCallback([this] { pressedClose(); });
    restartButton_->setClickCallback([this] { pressedRestart(); });
    switchButton_->setClickCallback([this] { pressedSwitch(); });
    shareButton_->setClickCallback([this] { pressedShare(); });
    shareButton_->setSpriteFrameForState(qo::ButtonState::Pressed, "button-share-normal.png");
    shareButton_->setSpriteFrameForState(qo::ButtonState::Disabled, "button-share-disabled.png");
    if (level_ == 1) {
        nextButton_->addChild(skeletons::sidewaysHand());
    }
}

void LevelComplete::onEnter() {
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen(Screen);
    LevelEnded::onEnter();
    // Follows the base's onEnter, since entering enables every button and would undo a disabled
    // share button.
    updateSocialNetworkIcon();
    milestones::submitScores(level_);
}

int LevelComplete::scoreWith(int stars) const {
    // A score of 12000 with 2 stars makes 32000.
    return score_ + stars * PointsPerStar;
}

void LevelComplete::showScore(int stars) {
    scoreLabel_->setString("Score: " + std::to_string(scoreWith(stars)));
}

void LevelComplete::countStars() {
    for (int index = 0; index < stars_; ++index) {
        // For three stars the waits are 0.5, 1 and 1.5 seconds, and the fanfare follows at 2.
        const float wait = static_cast<float>(index + 1) * Beat;
        heading_.star(index)->runAction(callAfter(wait, [this, index] { showStar(index); }));
    }
}

void LevelComplete::showStar(int index) {
    auto* star = engine::Sprite::createWithFrameName(LevelHeading::yellowStarFrame(index));
    star->setNormalizedPosition(engine::Center);
    // The star grows from nothing in one beat, so it reaches full size as the next one starts.
    star->setScale(0);
    star->runAction(scaleTo(Beat, 1));
    heading_.star(index)->addChild(star);
    AudioManager::getInstance()->playSfx(SfxInfo::Star.at(index));
    showScore(index + 1);

    // The index counts from 0, so with 3 stars this holds at index 2. By then the score on show
    // has reached the saved one.
    if (index + 1 == stars_) {
        if (isNewBest_) {
            showHighScoreMark();
        }
        playWinSoundSoon();
    }
}

void LevelComplete::showHighScoreMark() {
    highScoreSprite_->setVisible(true);
    highScoreSprite_->runAction(
        repeatForever(sequence({scaleTo(Beat, MarkLargeScale), scaleTo(Beat, MarkSmallScale)})));
}

void LevelComplete::playWinSoundSoon() {
    // After a count, this beat lets the last star finish growing.
    dialogNode_->runAction(
        callAfter(Beat, [] { AudioManager::getInstance()->playSfx(SfxInfo::Win); }));
}

void LevelComplete::updateSocialNetworkIcon() {
    const bool google = sharesOnGooglePlus();
    switchButton_->setSpriteFrameForState(
        qo::ButtonState::Normal, google ? "icon-google-plus-on.png" : "icon-facebook-on.png");
    // Sharing needs a login to the network that is chosen; a login to the other one does not
    // count.
    shareButton_->setEnabled(google ? googlePlus::isSignedIn() : facebook::isLoggedIn());
}

bool LevelComplete::offerGoogleSignIn() {
    // Being offline does not use up the offer, since the flag is set only after this test.
    if (googlePlus::isSignedIn() || googleSignInOffered_ || !ProjectUtils::isNetworkAvailable()) {
        return false;
    }
    // Set before the prompt, so that a second press of the next button goes on instead of asking
    // again.
    googleSignInOffered_ = true;
    // The count goes up even when no prompt follows: from 0, three offers pass, and the fourth
    // makes it 4 and is refused.
    if (++googleSignInPromptCount > MaxSignInPrompts) {
        return false;
    }
    pressedGooglePlus();
    return true;
}

void LevelComplete::onGooglePlusLoginSucceed() {
    event::ForceUpdateFriendRankingList.dispatch();
    GooglePlusDelegate::onGooglePlusLoginSucceed();
}

void LevelComplete::pressedClose() {
    choose(Screen, "Close button", CallbackType::CompleteWorldMap);
}

void LevelComplete::pressedRestart() {
    choose(Screen, "Restart button", CallbackType::CompleteRestart);
}

void LevelComplete::pressedNext() {
    click(Screen, "Next button");
    // An offer ends this press, and the dialog stays; the next press moves on.
    if (offerGoogleSignIn()) {
        return;
    }
    const int lastLevel = preferences::getLastLevel();
    // Holds when, say, the next and the last level are both 20 and the game has more than 20.
    // Then, as after the game's final level, the world map opens at the last level with the
    // invitation dialog.
    const bool atLockedGate =
        preferences::getNextLevel() == lastLevel && lastLevel < Episode::TotalLevels;
    if (atLockedGate || level_ == Episode::TotalLevels) {
        WorldScene::Builder().setLookAtLevel(lastLevel).openInvitationDialog(true).open();
    } else {
        event::SettingsCallback.dispatch(CallbackType::CompleteNextLevel);
    }
}

void LevelComplete::pressedShare() {
    // The text uses the full number of stars, even when the count on screen has not finished.
    const std::string text =
        engine::format("I have just completed level %d with a score of %d in Hollo Pikku!", level_,
                       scoreWith(stars_));
    if (sharesOnGooglePlus()) {
        click(Screen, "Google+ share button");
        googlePlus::post(text);
    } else {
        click(Screen, "Facebook share button");
        const GameSettings::Links& links = GameSettings::get().links;
        facebook::shareContent("Hollo Pikku", text, links.app, links.sharePicture);
    }
    // Unlocked by the press itself, for either network, without waiting to learn whether the post
    // went through.
    AchievementManager::getInstance()->unlockAchievement(achievement::what_a_share);
}

void LevelComplete::pressedSwitch() {
    click(Screen, "Switch social network button");
    // Stored first, because updateSocialNetworkIcon reads the preference back to choose the icon.
    preferences::key::CurrentSocialNetwork.set(sharesOnGooglePlus() ? SocialNetwork::Facebook
                                                                    : SocialNetwork::GooglePlus);
    updateSocialNetworkIcon();
}

void LevelComplete::onBackButtonPressed() {
    // Passes on the same choice as the close button, but under its own name.
    choose(Screen, "Back button", CallbackType::CompleteWorldMap);
}
