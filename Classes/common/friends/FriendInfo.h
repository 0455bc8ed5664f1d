#pragma once

#include "services/RequestType.h"

#include <string>

/// What one row of a friend list shows.
struct FriendInfo {
    int order;
    std::string avatarUrl;
    std::string name;
    /// The second line; empty for none.
    std::string description;
    bool highlighted;
    bool checkable;
};

/// A friend who can be invited or asked for something.
struct InvitableFriendInfo : FriendInfo {
    InvitableFriendInfo(int order, std::string avatarUrl, std::string name, std::string friendId);

    std::string friendId;
};

/// A score on one level, whose order is 0 until it has been ranked. Only a friend with a Facebook
/// id can be checked, since lives travel by Facebook.
struct RankingFriendInfo : FriendInfo {
    RankingFriendInfo(bool isSelf, std::string avatarUrl, std::string name, int score,
                      std::string facebookId, std::string googleId);

    bool isSelf;
    int score;
    std::string facebookId;
    std::string googleId;
};

/// An entry of the inbox.
struct MessageInfo : FriendInfo {
    /// A request, and the kind of request that answers it.
    MessageInfo(int order, std::string avatarUrl, std::string name, std::string description,
                std::string senderId, RequestType kind);
    /// Lives that the friend has given.
    MessageInfo(int order, std::string avatarUrl, std::string name, std::string description,
                std::string senderId, int lives);

    std::string senderId;
    RequestType kind;
    int lives = 0;
};
