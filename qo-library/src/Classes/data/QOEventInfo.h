#pragma once

#include "engine/input/Subscription.h"
#include "support/QONonCopyable.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace qo {

namespace detail {

class EventInfoBase : private NonCopyable, private NonMovable {
public:
    const std::string& getKey() const { return key_; }

    /// Removes every listener of this event, however it was added.
    void removeListeners() const;

protected:
    /// Receives the address of one dispatch's packed arguments.
    using Callback = std::function<void(void* data)>;

    explicit EventInfoBase(std::string key);

    /// With a node, the listener hears only while that is running, and goes with it.
    engine::EventListener* addListenerHelper(Callback callback, engine::Node* node = nullptr) const;
    void dispatchHelper(void* data) const;

private:
    /// The number makes it unique, even among events of one key.
    std::string getName() const;

    static inline int counter = 0;

    int id_;
    std::string key_;
};

} // namespace detail

/// A game-wide event that carries `Args`; a long-lived constant, used on the engine thread.
/// Listeners run inside `dispatch`, in the order of addition. Nothing is dispatched while a
/// transition is on stage.
template <class... Args>
class EventInfo : public detail::EventInfoBase {
public:
    using Listener = std::function<void(Args...)>;

    explicit EventInfo(std::string key) : EventInfoBase(std::move(key)) {}

    /// Has `listener` hear the event whenever `node` is on screen, paused or not, for as long as
    /// the node lives. Call it once, when the node is set up; there is nothing to undo.
    void listenWhileOnScreen(engine::Node* node, Listener listener) const {
        addListenerHelper(unpacking(std::move(listener)), node);
    }

    /// Has `listener` hear the event until the result is reset or destroyed.
    engine::Subscription subscribe(Listener listener) const {
        return engine::Subscription(addListener(std::move(listener)));
    }

    /// The dispatcher holds the returned listener until the caller removes it.
    engine::EventListener* addListener(Listener listener) const {
        return addListenerHelper(unpacking(std::move(listener)));
    }

    void dispatch(Args... args) const {
        Pack pack(args...);
        dispatchHelper(&pack);
    }

private:
    using Pack = std::tuple<const Args&...>;

    static Callback unpacking(Listener listener) {
        return [listener = std::move(listener)](void* data) {
            std::apply(listener, *static_cast<Pack*>(data));
        };
    }
};

} // namespace qo
