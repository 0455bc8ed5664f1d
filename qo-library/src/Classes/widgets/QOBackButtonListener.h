#pragma once

#include "engine/input/EventListener.h"

namespace qo {

namespace detail {

class BackButtonListenerBase {
public:
    virtual ~BackButtonListenerBase() = default;

    /// The back key was released while the node was running, unpaused and the topmost to listen.
    virtual void onBackButtonPressed() = 0;

protected:
    void registerListener(engine::Node* node);
    void unregisterListener();

private:
    void onKeyReleased(engine::Node* node, engine::Key key, engine::Event* event);

    engine::RefPtr<engine::KeyListener> listener_;
};

} // namespace detail

/// Gives the node class `T` the back key for its whole life, with nothing to call. `T` derives from
/// this publicly, after its node base: `class Pause : public Dialog, public
/// BackButtonListener<Pause>`.
template <class T>
class BackButtonListener : public detail::BackButtonListenerBase {
protected:
    // The object is not a whole `T` yet, but its node part stands, and only that is used.
    [[gnu::no_sanitize("vptr")]] BackButtonListener() { registerListener(static_cast<T*>(this)); }
    ~BackButtonListener() override { unregisterListener(); }
};

} // namespace qo
