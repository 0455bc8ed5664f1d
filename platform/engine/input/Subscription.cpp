/*
 * Ends a listener's registration with the dispatcher when its holder is reset or takes over
 * another's.
 */
#include "engine/input/Subscription.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far must leave the dispatcher before its reference is overwritten.
        reset();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::reset() {
    if (const RefPtr<EventListener> listener = std::move(listener_)) {
        Director::instance().events().removeListener(listener);
    }
}

} // namespace engine
