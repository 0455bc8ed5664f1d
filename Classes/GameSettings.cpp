/*
 * Turns the settings file into one `GameSettings` that lives as long as the process. The first
 * `get` runs `load`, which either returns a complete object or ends the process, so callers never
 * have to handle missing settings.
 */
#include "GameSettings.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

// The conversions that these macros generate throw when a listed key is absent, so a field added
// here must also be added to the file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KelvaroGame, packageId, storeLink, title, iconFile)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameSettings::Links, app, sharePicture, moreGames,
                                   facebookPageInApp, facebookPage, googlePlusPage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameSettings::AdUnits, interstitial, banner)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameSettings::VideoZones, gems, lives)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameSettings::Leaderboards, episodes, overall)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameSettings, savedGameSalt, storeSecret, debugTapCount, links,
                                   promotedGames, analyticsTrackers, adUnits, videoZones,
                                   leaderboards, achievements)

namespace {

// With its folder, because the store needs its secret before the search paths are set.
constexpr const char* FileName = "Resources-main/settings.json";

GameSettings load() {
    if (const auto text = engine::FileSystem::instance().read(FileName)) {
        try {
            // The conversion to `GameSettings` happens inside the `try` too, so a missing key or a
            // wrong type is caught like a syntax error.
            return nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/true,
                                         /*ignore_comments=*/true);
        } catch (const nlohmann::json::exception& fault) {
            engine::log::error("settings", std::string(FileName) + ": " + fault.what());
        }
    }
    // Reached both when the file cannot be read and when its content is rejected. `_Exit` runs no
    // destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

const GameSettings& GameSettings::get() {
    // Never deleted, so references stay valid even while other statics are destroyed at exit.
    static const auto* const settings = new GameSettings(load());
    return *settings;
}
