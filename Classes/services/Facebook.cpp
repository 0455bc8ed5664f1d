/*
 * Forwards Facebook requests to static methods of one Java class and hands back the few answers
 * that are known at once. Java methods are named by strings, so a mismatch shows only at run time.
 * `friendsListPassLevel` makes no Java call and works from the friends stored in the preferences.
 */
#include "services/Facebook.h"

#include "bridge/QOJniCall.h"
#include "components/PreferenceKeys.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <algorithm>

namespace facebook {

namespace key = preferences::key;

// JNI form, with slashes in place of dots.
constexpr const char* Manager = "com/kelvaro/hollopikku/FacebookManager";

void logIn() {
    qo::callStatic(Manager, "logIn");
}

void logOut() {
    qo::callStatic(Manager, "logOut");
}

bool isLoggedIn() {
    return qo::callStatic<bool>(Manager, "isLoggedIn");
}

std::string getCurrentUserId() {
    return qo::callStatic<std::string>(Manager, "getCurrentUserId");
}

// The Java method has a capital N in "Name", unlike this function and its Google counterpart.
std::string getCurrentUsername() {
    return qo::callStatic<std::string>(Manager, "getCurrentUserName");
}

std::string getCurrentUserAvatarUrl() {
    return qo::callStatic<std::string>(Manager, "getCurrentUserAvatarUrl");
}

void fetchInvitableFriendList() {
    qo::callStatic(Manager, "fetchInvitableFriendList");
}

void fetchPlayerFriendList() {
    qo::callStatic(Manager, "fetchPlayerFriendList");
}

void openInviteDialog(const std::string& ids) {
    qo::callStatic(Manager, "openInviteDialog", ids);
}

// The enum crosses as its number, so `AskLife` arrives as 1.
void sendRequestLife(const std::string& ids, RequestType type) {
    qo::callStatic(Manager, "sendRequestLife", ids, static_cast<int>(type));
}

void sendRequestFriendsHelp(const std::string& ids, RequestType type) {
    qo::callStatic(Manager, "sendRequestFriendsHelp", ids, static_cast<int>(type));
}

void readRequest() {
    qo::callStatic(Manager, "readRequest");
}

void deleteRequest(const std::string& id) {
    qo::callStatic(Manager, "deleteRequest", id);
}

void shareContent(const std::string& title, const std::string& description, const std::string& link,
                  const std::string& image) {
    qo::callStatic(Manager, "shareContent", title, description, link, image);
}

void shareImage(const engine::Image* image) {
    if (!ENGINE_ASSERT(image)) {
        return;
    }
    // Java's `byte` is signed, so the bytes are copied into a vector of that type. The flat array
    // has no shape, hence the width and height beside it.
    const auto& bytes = image->bitmap().bytes;
    qo::callStatic(Manager, "shareImage", std::vector<signed char>(bytes.begin(), bytes.end()),
                   image->width(), image->height());
}

std::string friendsListPassLevel(int level) {
    constexpr int FriendsExamined = 5;

    std::string names;
    const char* separator = "";
    // A stored count of 3 examines 3 friends, a count of 8 examines 5, and zero gives an empty
    // result.
    const int count = std::min(key::FacebookPlayerCount.get(), FriendsExamined);
    for (int index = 0; index < count; ++index) {
        const std::string id = key::FacebookPlayerId.get(index);
        // Strictly beyond: for level 20, a friend whose last level is 20 is left out.
        if (key::FacebookPlayerLastLevel.get(id) > level) {
            // The first exchange yields "" and leaves ", " for later names, so no separator leads
            // the list even if earlier friends were passed over.
            names += std::exchange(separator, ", ") + key::FacebookPlayerName.get(id);
        }
    }
    return names;
}

} // namespace facebook
