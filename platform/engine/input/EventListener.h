#pragma once

#include "engine/input/Touch.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

/// An input event on its way from listener to listener; it lives for that dispatch only.
class Event {
public:
    /// Keeps the event from the listeners that have not had it yet.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

/// Base of the listeners. Make one with `engine::make`, fill in its handlers (any may stay empty)
/// and give it to `Node::addListener` or the dispatcher, which then holds it.
class EventListener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class EventDispatcher;

    Node* node_ = nullptr;
    bool added_ = false;
    bool paused_ = false;
    bool enabled_ = true;
};

/// Hears touches one by one, and follows only those that it takes.
class SingleTouchListener : public EventListener {
public:
    using Handler = std::function<void(Touch*, Event*)>;

    /// Returns whether the listener takes the touch.
    std::function<bool(Touch*, Event*)> onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
    /// Whether a taken touch is kept from all later listeners.
    bool swallowsTouches = false;
};

/// Hears all the touches of an event at once, after the single-touch listeners.
class MultiTouchListener : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

enum class Key { Back, Other };

class KeyListener : public EventListener {
public:
    /// A key counts when it is let go.
    std::function<void(Key, Event*)> onReleased;
};

class MouseListener : public EventListener {
public:
    /// `amount` is in notches of the wheel, y positive away from the player.
    std::function<void(Vec2 location, Vec2 amount, Event*)> onScroll;
};

/// Hears the custom events of one name; see `EventDispatcher::addCustomListener`.
class CustomListener : public EventListener {
public:
    using Handler = std::function<void(const std::any& payload)>;

    CustomListener(std::string eventName, Handler handler)
        : name(std::move(eventName)), onEvent(std::move(handler)) {}

    const std::string name;
    const Handler onEvent;
};

} // namespace engine
