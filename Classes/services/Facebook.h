#pragma once

#include "services/FacebookEvents.h"
#include "services/RequestType.h"

#include <string>

namespace engine {
class Image;
}

/// The road to the Java class `FacebookManager`. Outcomes come back as `facebook::event`s, friends
/// and requests through `preferences::key`. A Java exception is thrown as `qo::JniException`.
namespace facebook {

void logIn();
void logOut();
bool isLoggedIn();

/// Empty while logged out.
std::string getCurrentUserId();
std::string getCurrentUsername();
std::string getCurrentUserAvatarUrl();

void fetchInvitableFriendList();
void fetchPlayerFriendList();

/// `ids` are friends' ids joined by ",".
void openInviteDialog(const std::string& ids);
void sendRequestLife(const std::string& ids, RequestType type);
void sendRequestFriendsHelp(const std::string& ids, RequestType type);

/// Fetches the requests that friends have sent.
void readRequest();
void deleteRequest(const std::string& id);

void shareContent(const std::string& title, const std::string& description, const std::string& link,
                  const std::string& image);
void shareImage(const engine::Image* image);

/// The names of those among the first five friends who are beyond the level, joined by ", ".
std::string friendsListPassLevel(int level);

} // namespace facebook
