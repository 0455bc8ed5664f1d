#pragma once

#include "common/friends/FriendInfo.h"

#include <vector>

class Episode;

/// What Facebook friends have sent the player, as the Java side has stored it.
namespace inbox {

/// Numbered from 1, friend by friend; none while the player is logged out.
std::vector<MessageInfo> messages();

/// Takes a message out of the inbox for good. Of received lives only the message's number goes.
void clear(const MessageInfo& message);

/// The kind of request that helps a friend with the gate of an episode before the last.
RequestType helpWithGateOf(const Episode& episode);

} // namespace inbox
