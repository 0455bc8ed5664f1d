/*
 * Resets the game's progress after a long press on YES. A release that comes too soon withdraws
 * the answer; otherwise the dialog hides, and startReset runs when it has gone. That puts up the
 * waiting overlay and either asks the cloud or goes straight on, and both ways end in
 * onResetGameDataFinished, which wipes the local data on success and reports the outcome.
 */
#include "common/ResetDialog.h"

#include "common/LayoutFile.h"
#include "common/WaitingScene.h"
#include "common/ZoomInButton.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreManager.h"
#include "interfaces/InterfaceFactory.h"
#include "scenes/QODialogManager.h"
#include "services/Facebook.h"
#include "services/GooglePlus.h"
#include "services/parse/Parse.h"

namespace {

void resetLocalData() {
    preferences::key::LookAtMode.set(LookAtLevel::Next);
    preferences::resetLevelsInfo();
    store::StoreManager::getInstance()->reset();
}

} // namespace

ResetDialog* ResetDialog::openNode() {
    return LayoutFile("InfoDialog").open<ResetDialog>();
}

bool ResetDialog::init() {
    // update adds up holdTime_ and runs only when scheduled; without this line YES would never
    // count.
    scheduleUpdate();
    return InfoDialog::init();
}

void ResetDialog::onNodeLoaded() {
    InfoDialog::onNodeLoaded();
    setContent("Are you sure you want to reset game data?\n"
               "(Press and hold YES button at least 3 seconds\n"
               "and then release to reset game data)");
    keepLinesWhole();
    addButton("YES", [this](Node*, Dialog*) { onYesButtonPressed(); });
    addButton("NO", [this](Node*, Dialog*) { onNoButtonPressed(); });
    // YES is added first, so firstButton() is that one. The timer runs all the while, and the
    // touch sets it back to 0, so at release it holds the length of the press.
    firstButton()->setTouchBeganCallback(
        [this](engine::Touch*, engine::Event*) { onYesButtonHeld(); });
}

void ResetDialog::onYesButtonPressed() {
    // A release after 2.5 seconds is below 3 and is refused; one after 3.2 goes on.
    if (holdTime_ < HoldDuration) {
        withdrawAnswer();
        return;
    }
    addOnHideEndedCallback([this] { startReset(); });
    hide();
}

void ResetDialog::startReset() {
    InterfaceFactory::showDialog<WaitingScene>();
    if (facebook::isLoggedIn() || googlePlus::isSignedIn()) {
        // The subscription is made before the request, so that even an immediate answer is heard.
        cloudResult_ =
            parse::event::ResetGameData.subscribe([self = engine::RefPtr(this)](bool success) {
                self->onResetGameDataFinished(success);
            });
        parse::resetGameData();
    } else {
        // Without an account there is no cloud copy, and the local wipe can follow at once.
        onResetGameDataFinished(true);
    }
}

void ResetDialog::onResetGameDataFinished(bool success) {
    // The subscription's callback holds a reference to this dialog, and resetting it may drop the
    // last one. This local reference keeps the members usable until the method returns.
    const engine::RefPtr keptAlive(this);
    cloudResult_.reset();
    ParseDelegate::onResetGameDataFinished(success);
    // The overlay from startReset goes first, on success and failure alike, before the message is
    // shown.
    qo::DialogManager::getInstance()->hideDialog();

    InfoDialog* message = InfoDialog::openNode()->addCloseButton();
    if (success) {
        resetLocalData();
        // The world map is told only after the player has closed the message.
        message->setContent("Resetted game")->addOnHideEndedCallback([] {
            event::SettingsCallback.dispatch(CallbackType::PauseWorldMap);
        });
    } else {
        message->setContent("Failed to reset game");
    }
    message->show();
}
