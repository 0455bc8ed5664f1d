#pragma once

#include "data/QODataInfo.h"

#include <functional>
#include <string>

namespace kq {

/// The leaderboards and achievements of the game services, through the Java class of the same name.
/// Java reports nothing back, so no callback is ever called; a sign-in ends in `googlePlus::event`.
class GameServicesUtils {
public:
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(int code, const std::string& text)>;
    using ResultCallback = std::function<void(bool success, const std::string& text)>;

    /// True from a sign-in to the next sign-out, across launches.
    static const qo::DataInfo<bool> is_google_play_games_logged_in;

    static GameServicesUtils* getInstance();

    void logIn(const ResultCallback& callback = {});

    /// Signs in again if the player was signed in when the game last ran.
    void persistLogin();

    bool isLoggedIn() const;

    void showAllLeaderboards(const DoneCallback& done = {}, const ErrorCallback& error = {});
    void showLeaderboard(const std::string& leaderboardId, const DoneCallback& done = {},
                         const ErrorCallback& error = {});
    void submitScore(const std::string& leaderboardId, int score,
                     const ResultCallback& callback = {});

    void showAchievements(const DoneCallback& done = {}, const ErrorCallback& error = {});
    void unlockAchievement(const std::string& achievementId, const ResultCallback& callback = {});

private:
    GameServicesUtils();

    void onLoginSucceeded();
    void onLogout();
};

} // namespace kq
