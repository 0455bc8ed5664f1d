/*
 * Resets an action's state at each start, and turns the time that passes into progress from 0 to
 * 1.
 */
#include "engine/actions/Action.h"

#include "engine/core/Time.h"

namespace engine {

void Action::start(Node* target, const Action* driver) {
    target_ = target;
    driver_ = driver;
    stopped_ = false;
    onStart();
}

// A negative or NaN duration fails the comparison and becomes 0, an instant action.
FiniteAction::FiniteAction(float duration) : duration_(duration > 0 ? duration : 0) {}

void FiniteAction::onStart() {
    elapsed_ = 0;
    done_ = false;
}

void FiniteAction::step(float frameTime) {
    elapsed_ += frameTime;
    // The tolerance absorbs rounding that leaves the sum just short of the end. A duration of 0 is
    // done at once, so the division below is skipped.
    done_ = elapsed_ + TimeTolerance >= duration_;
    update(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
}

} // namespace engine
