#pragma once

#include <string_view>

/// Plays the sound of a button.
void click();

/// Reports a press to analytics without a sound.
void trackClick(std::string_view screen, std::string_view label);
/// Reports to analytics that the screen has come on show.
void trackScreen(std::string_view screen);

/// The sound and the report of a press: `click("Pause dialog", "Restart button")`.
void click(std::string_view screen, std::string_view label);
