#include "services/ServiceDialogs.h"

#include "common/InfoDialog.h"
#include "common/WaitingScene.h"
#include "scenes/QODialogManager.h"

namespace serviceDialogs {

void showBusyOverlay(std::function<void()> onShown) {
    WaitingScene* overlay = WaitingScene::openNode();
    if (onShown) {
        overlay->addOnShowEndedCallback(
            [onShown = std::move(onShown)](engine::Node*, qo::Dialog*) { onShown(); });
    }
    overlay->show();
}

void showOutcome(const std::string& text) {
    qo::DialogManager::getInstance()->hideDialog();
    InfoDialog::openNode()->addCloseButton()->setContent(text)->show();
}

} // namespace serviceDialogs
