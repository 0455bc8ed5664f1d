#pragma once

#include "engine/input/Subscription.h"
#include "services/ServiceDialogs.h"

#include <vector>

/// Gives a dialog or widget the button that logs in to Facebook and out again. It listens from a
/// press until the result arrives or its host goes.
class FacebookDelegate {
public:
    virtual void pressedFacebook();

protected:
    ~FacebookDelegate() = default;

    /// Each closes the busy overlay and tells the player.
    virtual void onFacebookLoginSucceed();
    virtual void onFacebookLoginFailed();
    virtual void onFacebookLoginCanceled();
    virtual void onFacebookLogoutFinished();

    /// Called after a login and after a logout.
    virtual void updateFacebookIcon() {}

    void addFacebookListeners();
    void removeFacebookListeners() { facebookListeners_.clear(); }

private:
    void finishFacebookRequest(const char* action, const char* label, const char* message);

    std::vector<engine::Subscription> facebookListeners_;
    ServiceDialogs facebookDialogs_;
};
