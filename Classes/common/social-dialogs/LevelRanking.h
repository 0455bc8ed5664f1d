#pragma once

#include "common/friends/FriendInfo.h"

#include <vector>

/// The player and the stored friends, of whichever networks are logged in, who have a score on the
/// level: the best first, numbered from 1. Among equals Facebook friends come first, then Google
/// friends, then the player.
std::vector<RankingFriendInfo> rankPlayers(int level);
