/*
 * Lets the player resume, restart or leave a paused level, or open the options. Resuming sends the
 * choice and closes the menu. Restarting and leaving share giveUp(): with unlimited lives the
 * choice goes on at once, otherwise a question comes first. A yes takes a life, plays the
 * animation and hides the question, and only then does leaveLevel() send the choice to the level.
 */
#include "interfaces/game-scene/layers/PauseDialog.h"

#include "common/Click.h"
#include "common/GiveUpDialog.h"
#include "common/LayoutFile.h"
#include "common/OptionDialog.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "common/level-dialogs/LevelEnded.h"
#include "common/life-button/LifeButton.h"
#include "common/life-button/LifeManager.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "interfaces/InterfaceFactory.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "services/ads/AdMobWrapper.h"
#include "services/parse/Parse.h"
#include "utils/TimeUtils.h"

namespace {

constexpr const char* Screen = "Pause dialog";

void takeLife() {
    const LifeManager* lives = LifeManager::getInstance();
    // Checked before the life is taken, since the lives are no longer full afterwards. When some
    // are already missing, the earlier mark stays.
    if (lives->hasFullLives()) {
        const auto now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
        preferences::key::LastLifeMark.set(static_cast<int>(now));
    }
    lives->decreaseLives(1);
    parse::submitGameData();
}

/// Tells the level the choice; but a restart with no life left ends at the map.
void leaveLevel(CallbackType choice) {
    const LifeManager* lives = LifeManager::getInstance();
    // A confirmed restart has already paid its life by now, so one made with the last life finds 0
    // here and can't go on unless lives are unlimited.
    const bool canPlay = lives->getCurrentLives() > 0 || lives->hasUnlimivedLives();
    if (choice != CallbackType::PauseRestart || canPlay) {
        event::SettingsCallback.dispatch(choice);
        return;
    }
    // The choice passed on from this dialog is the world map, which the check above lets through,
    // so leaveLevel() calls itself only once.
    InfoDialog::openNode()
        ->setContent("Oh no, you are out of lives, please try again later!")
        ->addButton("YES")
        ->addOnHideEndedCallback([] { leaveLevel(CallbackType::PauseWorldMap); })
        ->show();
}

void confirmGivingUp(GiveUpDialog* question, CallbackType choice) {
    if (choice == CallbackType::PauseRestart) {
        LevelEnded::showInterstitial();
    }
    takeLife();
    // Registered before the animation starts, because the end of the animation hides the question,
    // and that in turn runs this callback.
    question->addOnHideEndedCallback([choice] { leaveLevel(choice); });
    // Disabled so that the button can't be pressed while its animation plays.
    question->getLifeButton()->setEnabled(false);
    question->getLifeButton()->playDecreasingAnimation([question] { question->hide(); });
}

} // namespace

PauseDialog* PauseDialog::openNode() {
    return LayoutFile("game-scene/Settings").open<PauseDialog>();
}

bool PauseDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("optionButton", optionButton_)
        .bind("worldButton", worldButton_)
        .bind("restartButton", restartButton_)
        .bind("hideButton", hideButton_);
}

void PauseDialog::onNodeLoaded() {
    optionButton_->setClickCallback([this] { pressedOption(); });
    worldButton_->setClickCallback([this] { pressedWorld(); });
    restartButton_->setClickCallback([this] { pressedRestart(); });
    hideButton_->setClickCallback([this] { pressedHide(); });
}

void PauseDialog::onEnter() {
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen(Screen);
    FullscreenDialog::onEnter();
    if (preferences::key::IsLevelAboutToFail.get()) {
        auto* hand = skeletons::tappingHand();
        hand->setFlippedX(true);
        restartButton_->addChild(hand);
    }
}

// The banner is hidden while the menu is paused, and resume() shows it again, so the two must stay
// a pair.
void PauseDialog::pause() {
    FullscreenDialog::pause();
    kq::AdMobWrapper::getInstance()->hideBannerAd();
}

void PauseDialog::resume() {
    FullscreenDialog::resume();
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen(Screen);
    kq::AdMobWrapper::getInstance()->showBannerAd();
}

void PauseDialog::onBackButtonPressed() {
    playOn("Back button");
}

void PauseDialog::pressedOption() {
    if (!isBusy()) {
        click(Screen, "Option button");
        // No answer is accepted here, as opening the options decides nothing about the level.
        InterfaceFactory::showDialog<OptionDialog>();
    }
}

void PauseDialog::playOn(std::string_view label) {
    // Nothing is sent or closed unless the answer is accepted, whether it comes from the hide
    // button or the back button.
    if (acceptAnswer()) {
        click(Screen, label);
        event::SettingsCallback.dispatch(CallbackType::PauseResume);
        hide();
    }
}

void PauseDialog::giveUp(std::string_view label, CallbackType choice) {
    if (isBusy()) {
        return;
    }
    click(Screen, label);
    // Without a life to lose there is nothing to ask about, so the question is skipped.
    if (LifeManager::getInstance()->hasUnlimivedLives()) {
        acceptAnswer();
        leaveLevel(choice);
        return;
    }
    GiveUpDialog* question = GiveUpDialog::openNode();
    const auto yes = [this, question, choice](Node*, Dialog*) {
        // The answer is accepted only on a yes, so a no leaves the choice in the menu open.
        acceptAnswer();
        confirmGivingUp(question, choice);
    };
    question->addButton("YES", yes)->addButton("NO")->show();
}
