#pragma once

#include <functional>
#include <string>

/// The two dialogs between which a request to an outside service runs.
namespace serviceDialogs {

/// `onShown` runs once the overlay is fully on screen.
void showBusyOverlay(std::function<void()> onShown = {});

/// Closes the busy overlay and tells the player the outcome.
void showOutcome(const std::string& text);

} // namespace serviceDialogs
