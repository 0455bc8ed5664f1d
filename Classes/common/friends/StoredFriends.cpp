/*
 * Turns the stored Facebook friends into numbered rows. players starts from an empty list, while
 * withInvitable adds to the list it is given, so that all can chain the two. The numbering carries
 * on: after 3 players the first of the others is number 4.
 */
#include "common/friends/StoredFriends.h"

#include "components/PreferenceKeys.h"
#include "services/Facebook.h"

namespace storedFriends {
namespace {

using namespace preferences::key;
using Friends = std::vector<InvitableFriendInfo>;

int nextOrder(const Friends& friends) {
    return static_cast<int>(friends.size()) + 1;
}

Friends withInvitable(Friends friends) {
    // Logged out counts as none, whatever number is stored.
    const int count = facebook::isLoggedIn() ? InvitableFriendCount.get() : 0;
    for (int i = 0; i < count; ++i) {
        friends.emplace_back(nextOrder(friends), InvitableFriendAvatarUrl.get(i),
                             InvitableFriendName.get(i), InvitableFriendId.get(i));
    }
    return friends;
}

} // namespace

Friends players() {
    Friends friends;
    const int count = facebook::isLoggedIn() ? FacebookPlayerCount.get() : 0;
    for (int i = 0; i < count; ++i) {
        // The index leads only to the id; the picture and the name are looked up by that id.
        const std::string id = FacebookPlayerId.get(i);
        friends.emplace_back(nextOrder(friends), FacebookPlayerImageUrl.get(id),
                             FacebookPlayerName.get(id), id);
    }
    return friends;
}

Friends invitable() {
    return withInvitable({});
}

Friends all() {
    return withInvitable(players());
}

} // namespace storedFriends
