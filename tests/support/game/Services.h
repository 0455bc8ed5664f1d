#pragma once

#include "support/Stage.h"

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// Takes the game online while it lives, with a services folder of its own (docs/services.md). The
/// folder starts with both accounts of "Robin", nobody signed in, no friends and no video:
///
///     Services services(*this);
///     services.addFriends(3).addRequest("friend1", "life").set("video", "watched");
///     services.logInToFacebook();
///     ...
///     EXPECT_THAT(services.outbox(), ElementsAre("ask_life_tumblechew | friend1,friend2"));
class Services {
public:
    struct Friend {
        /// The Facebook id; the Google id is "g-" and this.
        std::string id;
        std::string name;
        /// From level 1 on. A friend without any can be invited.
        std::vector<int> scores = {};
    };

    explicit Services(Stage& stage);
    ~Services();

    /// Sets a key of services.properties.
    Services& set(const std::string& key, const std::string& value);

    /// Each friend gets one of the example's portraits.
    Services& addFriend(const Friend& person);
    /// "friend1" ("Friend 1") and so on; number n scored n x 1000 on every level up to `lastLevel`.
    Services& addFriends(int count, int lastLevel = 10);
    /// "guest1" ("Guest 1") and so on.
    Services& addInvitableFriends(int count);
    /// The kinds are "life", "ask-life", "help-spring", "help-autumn", "help-winter",
    /// "ask-help-spring", "ask-help-autumn" and "ask-help-winter".
    Services& addRequest(const std::string& friendId, const std::string& kind);

    /// These also fetch the friends and requests, and `settle`.
    void logInToFacebook();
    void signInToGoogle();

    /// Waits for the Java managers, and runs the frames that deliver their answers.
    void settle();

    // Each of these settles first.

    /// What was sent to friends, shared or shown, one "cell | cell" line each.
    std::vector<std::string> outbox() { return state("outbox.txt"); }
    /// The identifiers unlocked while signed in to Google.
    std::vector<std::string> achievements() { return state("achievements/google-g-robin.txt"); }
    /// "leaderboard=score", for the best scores submitted while signed in to Google.
    std::vector<std::string> scores() { return state("scores/google-g-robin.properties"); }
    /// The lines of any file below state/.
    std::vector<std::string> state(const std::string& name);

    /// Replaces a file of the folder.
    void write(const std::string& name, const std::string& content);
    const std::filesystem::path& folder() const { return folder_; }

private:
    void append(const std::string& name, const std::string& line);

    Stage& stage_;
    std::filesystem::path folder_;
    int friendCount_ = 0;
    int requestCount_ = 0;
};

/// Waits until the Java managers have dealt with every request; the next frame has their answers.
void awaitServices();

/// The analytics hits since the last call, online or not, once each and without the game's prefix:
/// "screen | Home scene", "event | Home scene | Click | Play button | -1".
std::vector<std::string> takeAnalytics();

} // namespace support
