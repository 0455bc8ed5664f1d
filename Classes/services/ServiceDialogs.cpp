/*
 * Covers the screen while a request runs, then replaces the overlay with a closable message.
 */
#include "services/ServiceDialogs.h"

#include "common/InfoDialog.h"

void ServiceDialogs::showBusyOverlay(std::function<void()> onShown) {
    overlay_ = WaitingScene::openNode();
    if (onShown) {
        overlay_->addOnShowEndedCallback(
            [onShown = std::move(onShown)](engine::Node*, qo::Dialog*) { onShown(); });
    }
    overlay_->show();
}

void ServiceDialogs::showOutcome(const std::string& text) const {
    // Empty when no overlay was opened or it has since gone.
    if (overlay_) {
        overlay_->hide();
    }
    InfoDialog::openNode()->addCloseButton()->setContent(text)->show();
}
