#pragma once

#include "components/records/Episode.h"
#include "components/records/KelvaroGame.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// The content of assets/settings/settings.json.
struct GameSettings {
    /// Reads the file on first use, which must come after the asset root is set: never from a
    /// static initializer. Safe on any thread.
    ///
    /// Without valid settings the process ends with one log line, because going on with another
    /// salt or secret would throw the player's progress away.
    static const GameSettings& get();

    struct Links {
        std::string app;
        std::string sharePicture;
        std::string moreGames;
        std::string facebookPageInApp;
        std::string facebookPage;
        std::string googlePlusPage;
    };

    struct AdUnits {
        std::string interstitial;
        std::string banner;
    };

    struct VideoZones {
        std::string gems;
        std::string lives;
    };

    struct Leaderboards {
        /// By episode index.
        std::array<std::string, Episode::Count> episodes;
        std::string overall;
    };

    std::string savedGameSalt;
    std::string storeSecret;
    int debugTapCount = 0;
    Links links;
    std::array<KelvaroGame, KelvaroGame::Count> promotedGames;
    std::vector<std::string> analyticsTrackers;
    AdUnits adUnits;
    VideoZones videoZones;
    Leaderboards leaderboards;
    /// The game-services identifiers by the game's own names, such as "millionaire".
    std::map<std::string, std::string> achievements;
};
