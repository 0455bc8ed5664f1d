/*
 * Ties the rating prompt to the stored review state. Creating the handler starts the prompt,
 * `rate` shows it, and the listener stores the player's answer.
 */
#include "services/ReviewHandler.h"

#include "components/PreferenceKeys.h"
#include "plugins/RatePrompt.h"

using plugins::RatePrompt;
using preferences::key::CurrentReviewState;

class ReviewListener : public RatePrompt::Listener {
public:
    // Showing the prompt is no answer yet, so the state stays.
    void onDisplayAlert() override {}
    void onDeclineToRate() override { CurrentReviewState.set(GReviewState::Declined); }
    void onRate() override { CurrentReviewState.set(GReviewState::Rated); }
    void onRemindLater() override { CurrentReviewState.set(GReviewState::RemindLater); }
};

ReviewHandler* ReviewHandler::getInstance() {
    static ReviewHandler instance;
    return &instance;
}

ReviewHandler::ReviewHandler() : listener_(std::make_unique<ReviewListener>()) {
    // Set before `init`, so a listener is already there when the prompt starts.
    RatePrompt::instance().setListener(listener_.get());
    RatePrompt::instance().init();
}

ReviewHandler::~ReviewHandler() {
    // The prompt was given a raw pointer, and `listener_` is destroyed right after this body.
    RatePrompt::instance().setListener(nullptr);
}

void ReviewHandler::rate() {
    RatePrompt::instance().show();
}
