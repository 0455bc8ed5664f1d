#pragma once

#include "services/GooglePlusEvents.h"

#include <string>

/// The road to the Java class `GooglePlusManager`. Outcomes come back as `googlePlus::event`s. A
/// Java exception is thrown as `qo::JniException`.
namespace googlePlus {

void signIn();
void signOut();
bool isSignedIn();

/// Empty while signed out.
std::string getCurrentUserId();
std::string getCurrentUsername();
std::string getCurrentUserImageUrl();

void post(const std::string& text);

} // namespace googlePlus
