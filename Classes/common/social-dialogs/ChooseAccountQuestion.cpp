/*
 * Turns the two buttons of a dialog into one flag for the cloud save, which goes to the Facebook
 * or the Google handler, depending on the sign-in that raised the question. Either button passes
 * its answer on and then hides the dialog.
 */
#include "common/social-dialogs/ChooseAccountQuestion.h"

#include "common/InfoDialog.h"
#include "services/parse/Parse.h"

namespace {

/// `keepCurrent` keeps this device's game; otherwise the one that the account has comes down.
void useData(bool isFacebook, bool keepCurrent) {
    if (isFacebook) {
        parse::handleLoginFacebookLaterAtNewDevice(keepCurrent);
    } else {
        parse::handleLoginGoogleLaterAtNewDevice(keepCurrent);
    }
}

void pressedUseCurrentData(bool isFacebook) {
    useData(isFacebook, true);
}

void pressedUseOldData(bool isFacebook) {
    useData(isFacebook, false);
}

} // namespace

void showQuestionDialogChooseAccount(bool isFacebook) {
    // The network is captured by value, because the buttons are pressed after this function has
    // returned.
    const auto answer = [isFacebook](void (*pressed)(bool)) {
        return [=](engine::Node*, qo::Dialog* question) {
            pressed(isFacebook);
            question->hide();
        };
    };
    InfoDialog::openNode()
        ->setContent("This account has been already linked to another user")
        ->addButton("Current Data", answer(pressedUseCurrentData))
        ->addButton("Old Data", answer(pressedUseOldData))
        ->show();
}
