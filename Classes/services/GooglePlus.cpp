/*
 * Passes sign-in, profile and posting calls to static methods of one Java class.
 * `GooglePlusDelegate` uses it for the button and `GameServicesUtils` for its own sign-in, so both
 * see the same outcome events.
 */
#include "services/GooglePlus.h"

#include "bridge/QOJniCall.h"

namespace googlePlus {

// JNI form, with slashes in place of dots.
constexpr const char* Manager = "com/kelvaro/hollopikku/GooglePlusManager";

void signIn() {
    qo::callStatic(Manager, "signIn");
}

void signOut() {
    qo::callStatic(Manager, "signOut");
}

bool isSignedIn() {
    return qo::callStatic<bool>(Manager, "isSignedIn");
}

std::string getCurrentUserId() {
    return qo::callStatic<std::string>(Manager, "getCurrentUserId");
}

std::string getCurrentUsername() {
    return qo::callStatic<std::string>(Manager, "getCurrentUsername");
}

std::string getCurrentUserImageUrl() {
    return qo::callStatic<std::string>(Manager, "getCurrentUserImageUrl");
}

void post(const std::string& text) {
    qo::callStatic(Manager, "post", text);
}

} // namespace googlePlus
