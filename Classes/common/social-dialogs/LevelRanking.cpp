/*
 * Ranks one level from the stored friends of the connected networks and the player's own score.
 * Rows are gathered network by network, with the player last, then sorted and only then numbered.
 * A score of 0 or less keeps a row out, so the result may be empty.
 */
#include "common/social-dialogs/LevelRanking.h"

#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "services/Facebook.h"
#include "services/GooglePlus.h"

#include <algorithm>

namespace {

using namespace preferences::key;
using Players = std::vector<RankingFriendInfo>;

void addFacebookFriends(Players& players, int level) {
    for (int i = 0, count = FacebookPlayerCount.get(); i < count; ++i) {
        const std::string id = FacebookPlayerId.get(i);
        if (const int score = FacebookPlayerScore.get(id, level); score > 0) {
            players.emplace_back(false, FacebookPlayerImageUrl.get(id), FacebookPlayerName.get(id),
                                 score, id, FacebookPlayerGoogleId.get(id));
        }
    }
}

void addGoogleFriends(Players& players, int level) {
    const bool hasFacebookList = facebook::isLoggedIn();
    for (int i = 0, count = GooglePlayerCount.get(); i < count; ++i) {
        const std::string id = GooglePlayerId.get(i);
        const std::string facebookId = GooglePlayerFacebookId.get(id);
        // With Facebook connected, a Google friend who has a Facebook id is left to the Facebook
        // list, which avoids a double row. Without that login the Facebook list was not added, so
        // the same friend is kept here.
        const bool listedAlready = hasFacebookList && !facebookId.empty();
        if (const int score = GooglePlayerScore.get(id, level); score > 0 && !listedAlready) {
            players.emplace_back(false, GooglePlayerImageUrl.get(id), GooglePlayerName.get(id),
                                 score, facebookId, id);
        }
    }
}

RankingFriendInfo ownRow(int score) {
    // Facebook takes precedence for the name and picture when both networks are connected, but the
    // row carries the ids of both.
    const bool byFacebook = facebook::isLoggedIn();
    const std::string name =
        byFacebook ? facebook::getCurrentUsername() : googlePlus::getCurrentUsername();
    return {true,
            byFacebook ? facebook::getCurrentUserAvatarUrl() : googlePlus::getCurrentUserImageUrl(),
            name.empty() ? "Me" : name,
            score,
            facebook::getCurrentUserId(),
            googlePlus::getCurrentUserId()};
}

} // namespace

Players rankPlayers(int level) {
    Players players;
    if (facebook::isLoggedIn()) {
        addFacebookFriends(players, level);
    }
    if (googlePlus::isSignedIn()) {
        addGoogleFriends(players, level);
    }
    if (const int score = preferences::getLevelScore(level); score > 0) {
        players.push_back(ownRow(score));
    }

    // A stable sort keeps the order of gathering among equal scores. A Facebook friend with 300, a
    // Google friend with 500 and the player with 300 end up as Google friend 1, Facebook friend 2,
    // player 3.
    std::ranges::stable_sort(players, std::greater{}, &RankingFriendInfo::score);
    for (int order = 1; RankingFriendInfo & player : players) {
        player.order = order++;
    }
    return players;
}
