#include "common/social-dialogs/ChooseAccountQuestion.h"

#include "common/InfoDialog.h"
#include "services/parse/Parse.h"

void showQuestionDialogChooseAccount(bool isFacebook) {
    const auto answer = [isFacebook](bool keepCurrent) {
        return [=](engine::Node*, qo::Dialog* dialog) {
            if (isFacebook) {
                parse::handleLoginFacebookLaterAtNewDevice(keepCurrent);
            } else {
                parse::handleLoginGoogleLaterAtNewDevice(keepCurrent);
            }
            dialog->hide();
        };
    };
    InfoDialog::openNode()
        ->setContent("This account has been already linked to another user")
        ->addButton("Current Data", answer(true))
        ->addButton("Old Data", answer(false))
        ->show();
}
