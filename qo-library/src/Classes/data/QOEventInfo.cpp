/*
 * Carries events over the engine's dispatcher under a name made of a number and the key. Adding,
 * removing and dispatching all build that name through `getName`, so they meet: event 3 with key
 * "Died" uses "3Died".
 */
#include "data/QOEventInfo.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace qo::detail {

EventInfoBase::EventInfoBase(std::string key) : id_(counter++), key_(std::move(key)) {}

engine::EventListener* EventInfoBase::addListenerHelper(Callback callback,
                                                        engine::Node* node) const {
    // The payload is the address of a tuple on the stack of `dispatch`, so a callback must not
    // keep it. The node is checked at each dispatch, not at registration.
    auto handler = [callback = std::move(callback), node](const std::any& payload) {
        if (!node || node->isRunning()) {
            callback(std::any_cast<void*>(payload));
        }
    };
    return engine::Director::instance().events().addCustomListener(getName(), std::move(handler),
                                                                   node);
}

void EventInfoBase::removeListeners() const {
    engine::Director::instance().events().removeCustomListeners(getName());
}

void EventInfoBase::dispatchHelper(void* data) const {
    engine::Director::instance().events().dispatchCustom(getName(), data);
}

std::string EventInfoBase::getName() const {
    return std::to_string(id_) + key_;
}

} // namespace qo::detail
