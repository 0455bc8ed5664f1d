#pragma once

#include "components/store/StoreEventListener.h"

#include <array>
#include <memory>
#include <vector>

namespace store {

/// Hands the store's events to typed listeners. Engine thread only.
///
///     handle_ = StoreEventDispatcher::getInstance()->addListener<Kind>(
///         [this](const std::string& itemId, int balance, int) { ... });
class StoreEventDispatcher {
public:
    /// The only owner of a listener: dropping it ends the listening.
    using Handle = std::shared_ptr<StoreEventListener>;

    static StoreEventDispatcher* getInstance();

    /// Takes a listener of that kind, or a callback to make one of.
    template <class Kind, class ListenerOrCallback>
    [[nodiscard]] Handle addListener(ListenerOrCallback&& source) {
        Handle listener = std::make_shared<Kind>(std::forward<ListenerOrCallback>(source));
        listeners_.at(Kind::Id).push_back(listener);
        return listener;
    }

    void removeListener(const Handle& listener);

private:
    static constexpr int KindCount = 12;

    StoreEventDispatcher();

    template <class Kind>
    void forwardBalanceEvent(const char* eventName);

    template <class Kind, class... Values>
    void dispatch(const Values&... values);

    std::array<std::vector<std::weak_ptr<StoreEventListener>>, KindCount> listeners_;
    /// The store never announces one change inside another, so dispatches do not nest.
    bool dispatching_ = false;
};

} // namespace store
