/*
 * Carries one login or logout from the button press to the message that ends it. The press
 * subscribes to the outcome events and then starts whichever request fits the current state. Each
 * outcome handler goes through `finishFacebookRequest`, which tracks the result, drops the
 * subscriptions and shows the message.
 */
#include "services/FacebookDelegate.h"

#include "common/Click.h"
#include "services/Facebook.h"
#include "services/GoogleAnalyticsWrapper.h"

constexpr const char* Category = "Facebook";

void FacebookDelegate::pressedFacebook() {
    // Subscribing comes first, so an outcome raised during the request still finds its handler.
    addFacebookListeners();
    if (facebook::isLoggedIn()) {
        click(Category, "Logout button");
        // Logout is handed to the overlay as a callback, while login is started here after the
        // overlay is shown.
        facebookDialogs_.showBusyOverlay(facebook::logOut);
    } else {
        click(Category, "Login button");
        facebookDialogs_.showBusyOverlay();
        facebook::logIn();
    }
}

void FacebookDelegate::addFacebookListeners() {
    using namespace facebook::event;
    auto& listeners = facebookListeners_;
    // The handlers are virtual, so a host's override runs instead. A new user's login shares the
    // handler of an ordinary one.
    listeners.push_back(LogInSuccessNewUser.subscribe([this] { onFacebookLoginSucceed(); }));
    listeners.push_back(LogInSuccess.subscribe([this] { onFacebookLoginSucceed(); }));
    listeners.push_back(LogInCancel.subscribe([this] { onFacebookLoginCanceled(); }));
    listeners.push_back(LogInFail.subscribe([this] { onFacebookLoginFailed(); }));
    listeners.push_back(LogOut.subscribe([this] { onFacebookLogoutFinished(); }));
}

void FacebookDelegate::onFacebookLoginSucceed() {
    finishFacebookRequest("Login", "Success", "Connected to Facebook");
    updateFacebookIcon();
}

void FacebookDelegate::onFacebookLoginFailed() {
    finishFacebookRequest("Login", "Fail", "Failed to connect to Facebook");
}

void FacebookDelegate::onFacebookLoginCanceled() {
    finishFacebookRequest("Login", "Cancel", "Cancelled connecting to Facebook");
}

void FacebookDelegate::onFacebookLogoutFinished() {
    finishFacebookRequest("Logout", "", "Disconnected to Facebook");
    updateFacebookIcon();
}

void FacebookDelegate::finishFacebookRequest(const char* action, const char* label,
                                             const char* message) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent(Category, action, label);
    // Left in place, these would stand beside the next press's subscriptions and one outcome would
    // be handled twice.
    removeFacebookListeners();
    facebookDialogs_.showOutcome(message);
}
