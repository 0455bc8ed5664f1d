#pragma once

#include <string_view>

/// Plays the sound of a button.
void click();

/// Also reports the press to analytics: `click("Pause dialog", "Restart button")`.
void click(std::string_view screen, std::string_view label);
