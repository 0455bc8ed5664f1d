/*
 * Fills the part that every row shows from the arguments of each kind of record, and keeps the ids
 * and numbers that only that kind needs. Ranking rows alone work out their highlight and whether
 * they can be checked; the others are plain and checkable.
 */
#include "common/friends/FriendInfo.h"

#include <utility>

InvitableFriendInfo::InvitableFriendInfo(int order, std::string avatarUrl, std::string name,
                                         std::string friendId)
    : FriendInfo{.order = order,
                 .avatarUrl = std::move(avatarUrl),
                 .name = std::move(name),
                 .description = {},
                 .highlighted = false,
                 .checkable = true},
      friendId(std::move(friendId)) {}

// The base is built before the members, so facebookId is still whole when its emptiness is tested
// and is moved from only afterwards. The player's own row is highlighted and cannot be checked; a
// friend with only a Google id cannot be checked either.
RankingFriendInfo::RankingFriendInfo(bool isSelf, std::string avatarUrl, std::string name,
                                     int score, std::string facebookId, std::string googleId)
    : FriendInfo{.order = 0,
                 .avatarUrl = std::move(avatarUrl),
                 .name = std::move(name),
                 .description = std::to_string(score),
                 .highlighted = isSelf,
                 .checkable = !isSelf && !facebookId.empty()},
      isSelf(isSelf), score(score), facebookId(std::move(facebookId)),
      googleId(std::move(googleId)) {}

MessageInfo::MessageInfo(int order, std::string avatarUrl, std::string name,
                         std::string description, std::string senderId, RequestType kind)
    : FriendInfo{.order = order,
                 .avatarUrl = std::move(avatarUrl),
                 .name = std::move(name),
                 .description = std::move(description),
                 .highlighted = false,
                 .checkable = true},
      senderId(std::move(senderId)), kind(kind) {}

MessageInfo::MessageInfo(int order, std::string avatarUrl, std::string name,
                         std::string description, std::string senderId, int lives)
    : MessageInfo(order, std::move(avatarUrl), std::move(name), std::move(description),
                  std::move(senderId), RequestType::ReceivedLife) {
    // A delegating constructor can have no member initialisers, so the number is set here, over
    // the default of 0.
    this->lives = lives;
}
