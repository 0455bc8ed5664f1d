/*
 * Passes the store's events on to typed listeners. The single instance subscribes to the engine's
 * events when it is first requested, so earlier events are not forwarded. Each event's payload is
 * unpacked and its values go to the listeners of the matching kind. Listeners are held weakly:
 * their owners keep them alive, and expired entries are cleared during a later dispatch.
 */
#include "components/store/StoreEventDispatcher.h"

#include "engine/core/ScopeExit.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "store/Store.h"

namespace store {

StoreEventDispatcher* StoreEventDispatcher::getInstance() {
    static StoreEventDispatcher dispatcher;
    return &dispatcher;
}

StoreEventDispatcher::StoreEventDispatcher() {
    forwardBalanceEvent<StoreEventListener::CurrencyBalanceChanged>(
        economy::CurrencyBalanceChangedEvent);
    forwardBalanceEvent<StoreEventListener::GoodBalanceChanged>(economy::GoodBalanceChangedEvent);
    engine::Director::instance().events().addCustomListener(
        economy::GoodUpgradedEvent, [this](const std::any& payload) {
            // The cast needs exactly this payload type and throws `std::bad_any_cast` for another.
            const auto& upgrade = std::any_cast<const economy::Upgrade&>(payload);
            dispatch<StoreEventListener::GoodUpgrade>(upgrade.goodId, upgrade.upgradeId);
        });
}

void StoreEventDispatcher::removeListener(const Handle& listener) {
    if (!listener) {
        return;
    }
    auto& listeners = listeners_.at(listener->getId());
    for (std::weak_ptr<StoreEventListener>& entry : listeners) {
        if (entry.lock() == listener) {
            // An emptied entry is skipped by a running dispatch, so the removed listener gets no
            // further call.
            entry.reset();
        }
    }
    // Erasing would make a dispatch under way skip a listener.
    if (!dispatching_) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    }
}

template <class Kind>
void StoreEventDispatcher::forwardBalanceEvent(const char* eventName) {
    engine::Director::instance().events().addCustomListener(
        eventName, [this](const std::any& payload) {
            const auto& change = std::any_cast<const economy::BalanceChange&>(payload);
            dispatch<Kind>(change.itemId, change.balance, change.amountAdded);
        });
}

template <class Kind, class... Values>
void StoreEventDispatcher::dispatch(const Values&... values) {
    dispatching_ = true;
    const engine::ScopeExit finish([this] { dispatching_ = false; });

    auto& listeners = listeners_[Kind::Id];
    // By index, because a callback may add listeners.
    for (std::size_t index = 0; index < listeners.size();) {
        // The locked handle keeps the listener alive through its callback, even if that drops the
        // owner's handle.
        if (const Handle listener = listeners[index].lock()) {
            static_cast<const Kind&>(*listener).invoke(values...);
            ++index;
        } else {
            // The last entry fills the gap and the index stays, so that entry is still visited.
            // This can change the order of calls.
            std::swap(listeners[index], listeners.back());
            listeners.pop_back();
        }
    }
}

} // namespace store
