#pragma once

#include "engine/input/Subscription.h"
#include "services/ServiceDialogs.h"

#include <vector>

/// Gives a dialog or widget the button that signs in to Google and out again. It listens from a
/// press until the result arrives or its host goes.
class GooglePlusDelegate {
public:
    virtual void pressedGooglePlus();

protected:
    ~GooglePlusDelegate() = default;

    /// Each closes the busy overlay and tells the player.
    virtual void onGooglePlusLoginSucceed();
    virtual void onGooglePlusLoginFailed();
    virtual void onGooglePlusLogoutFinished();

    /// Called after a sign-in and after a sign-out.
    virtual void updateGooglePlusIcon() {}

    void addGooglePlusListeners();
    void removeGooglePlusListeners() { googlePlusListeners_.clear(); }

private:
    void finishGooglePlusRequest(const char* action, const char* label, const char* message);

    std::vector<engine::Subscription> googlePlusListeners_;
    ServiceDialogs googlePlusDialogs_;
};
