#pragma once

#include "engine/input/EventListener.h"

namespace engine {

/// Owns a listener's place in the dispatcher: the listener is removed when this goes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(EventListener* listener) : listener_(listener) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();

private:
    RefPtr<EventListener> listener_;
};

} // namespace engine
