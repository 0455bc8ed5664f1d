/*
 * Reaches the game services through a registered Java object and remembers across launches whether
 * the player is signed in. Requests go to that object by method name, except signing in, which
 * goes through `googlePlus`. The events from there set the stored flag, and `persistLogin` reads
 * it to decide whether to sign in again.
 */
#include "services/GameServicesUtils.h"

#include "services/GooglePlus.h"
#include "services/JavaInstance.h"

namespace kq {

namespace {

// Built once, by whichever thread asks first, and never deleted, so a Java thread can still reach
// it while the process ends.
JavaInstance& javaServices() {
    static auto* const instance = new JavaInstance;
    return *instance;
}

} // namespace

const qo::DataInfo<bool> GameServicesUtils::is_google_play_games_logged_in("GPGLoggedIn", false);

GameServicesUtils* GameServicesUtils::getInstance() {
    static auto* const instance = new GameServicesUtils;
    return instance;
}

GameServicesUtils::GameServicesUtils() {
    // Capturing `this` needs no later removal because the instance is never destroyed. Events
    // raised before the first `getInstance` call leave the flag unchanged.
    googlePlus::event::SignInSuccessful.addListener([this] { onLoginSucceeded(); });
    googlePlus::event::SignOut.addListener([this] { onLogout(); });
}

void GameServicesUtils::onLoginSucceeded() {
    is_google_play_games_logged_in.set(true);
}

void GameServicesUtils::onLogout() {
    is_google_play_games_logged_in.set(false);
}

void GameServicesUtils::logIn(const ResultCallback&) {
    googlePlus::signIn();
}

void GameServicesUtils::persistLogin() {
    if (is_google_play_games_logged_in.get()) {
        googlePlus::signIn();
    }
}

bool GameServicesUtils::isLoggedIn() const {
    // Asks Java for the present state rather than the stored flag, and answers false until an
    // object has registered.
    return javaServices().call<bool>("isLoggedIn");
}

void GameServicesUtils::showAllLeaderboards(const DoneCallback&, const ErrorCallback&) {
    javaServices().call("showAllLeaderboards");
}

void GameServicesUtils::showLeaderboard(const std::string& leaderboardId, const DoneCallback&,
                                        const ErrorCallback&) {
    javaServices().call("showLeaderboard", leaderboardId);
}

void GameServicesUtils::submitScore(const std::string& leaderboardId, int score,
                                    const ResultCallback&) {
    // Java takes the score first, the reverse of this method's order.
    javaServices().call("submitScore", score, leaderboardId);
}

void GameServicesUtils::showAchievements(const DoneCallback&, const ErrorCallback&) {
    javaServices().call("showAchievements");
}

void GameServicesUtils::unlockAchievement(const std::string& achievementId, const ResultCallback&) {
    javaServices().call("unlockAchievement", achievementId);
}

} // namespace kq

// Java finds this function by its name, which spells out package, class and method. `self` is a
// local reference that ends with the call, so `set` must keep its own.
extern "C" JNIEXPORT void Java_com_kelvaro_hollopikku_GameServicesUtils_setInstance(JNIEnv* env,
                                                                                    jobject self) {
    qo::runNative(env, [self] { kq::javaServices().set(self); });
}
