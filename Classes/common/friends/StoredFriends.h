#pragma once

#include "common/friends/FriendInfo.h"

#include <vector>

/// The Facebook friends that the Java side has stored, as rows numbered from 1. There are none
/// while the player is logged out.
namespace storedFriends {

/// Those who play the game.
std::vector<InvitableFriendInfo> players();
/// Those who do not, yet.
std::vector<InvitableFriendInfo> invitable();
/// The players, then the others.
std::vector<InvitableFriendInfo> all();

} // namespace storedFriends
