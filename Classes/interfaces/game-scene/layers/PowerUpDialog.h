/*
 * Declares a pop-up with two item buttons and a close button, where the close handler and the back
 * key both end in a plain `dismiss()`.
 */
#pragma once

#include "common/DialogBase.h"
#include "widgets/QOBackButtonListener.h"

class PowerUpButton;
class ZoomInButton;

/// Offers the bird and the hammer to a player who keeps failing a level.
class PowerUpDialog : public PopUpDialog, public qo::BackButtonListener<PowerUpDialog> {
public:
    static PowerUpDialog* openNode();
    static PowerUpDialog* create() { return engine::create<PowerUpDialog>(); }

    void onBackButtonPressed() override { dismiss(); }

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onCloseButtonPressed() { dismiss(); }
    void offer(PowerUpButton* button, const std::string& itemId);
    void onPowerUpPressed(const PowerUpButton& button);

    // The forward declarations above are enough for these pointers; code that calls the buttons'
    // methods must include their headers.
    PowerUpButton* birdButton_ = nullptr;
    PowerUpButton* hammerButton_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
};
