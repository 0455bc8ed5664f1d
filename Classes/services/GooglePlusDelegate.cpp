/*
 * Carries one Google sign-in or sign-out from the button press to the closing message. The press
 * subscribes, then starts the request that fits the current state. The outcome handlers share
 * `finishGooglePlusRequest`, and those for a success also refresh the icon.
 */
#include "services/GooglePlusDelegate.h"

#include "common/Click.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "services/GooglePlus.h"

constexpr const char* Category = "Google+";

void GooglePlusDelegate::pressedGooglePlus() {
    // Must precede the request, or an outcome raised during it would go unheard.
    addGooglePlusListeners();
    if (googlePlus::isSignedIn()) {
        click(Category, "Logout button");
        googlePlusDialogs_.showBusyOverlay(googlePlus::signOut);
    } else {
        click(Category, "Login button");
        googlePlusDialogs_.showBusyOverlay();
        googlePlus::signIn();
    }
}

void GooglePlusDelegate::addGooglePlusListeners() {
    using namespace googlePlus::event;
    auto& listeners = googlePlusListeners_;
    // There is no cancel event here, unlike Facebook, so a request ends in one of these three.
    // Calls go through `this`, so overrides in the host take effect.
    listeners.push_back(SignInSuccessful.subscribe([this] { onGooglePlusLoginSucceed(); }));
    listeners.push_back(SignInFailed.subscribe([this] { onGooglePlusLoginFailed(); }));
    listeners.push_back(SignOut.subscribe([this] { onGooglePlusLogoutFinished(); }));
}

void GooglePlusDelegate::onGooglePlusLoginSucceed() {
    finishGooglePlusRequest("Login", "Success", "Connected to Google Play Games");
    // Runs after the subscriptions are gone and the message is up; a failure skips it because the
    // state has not changed.
    updateGooglePlusIcon();
}

void GooglePlusDelegate::onGooglePlusLoginFailed() {
    finishGooglePlusRequest("Login", "Fail", "Failed to connect to Google Play Games");
}

void GooglePlusDelegate::onGooglePlusLogoutFinished() {
    finishGooglePlusRequest("Logout", "", "Disconnected to Google Play Games");
    updateGooglePlusIcon();
}

void GooglePlusDelegate::finishGooglePlusRequest(const char* action, const char* label,
                                                 const char* message) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, action, label);
    removeGooglePlusListeners();
    googlePlusDialogs_.showOutcome(message);
}
