#pragma once

#include "common/WaitingScene.h"

#include <functional>
#include <string>

/// The two dialogs between which a request to an outside service runs.
class ServiceDialogs {
public:
    /// `onShown` runs once the overlay is fully on screen.
    void showBusyOverlay(std::function<void()> onShown = {});

    /// Tells the player the outcome and closes the overlay, whatever has come to lie on it.
    void showOutcome(const std::string& text) const;

private:
    engine::WeakPtr<WaitingScene> overlay_;
};
