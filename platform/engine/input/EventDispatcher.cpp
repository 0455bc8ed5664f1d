/*
 * Keeps the listeners and passes keys, scrolling, touches and custom events to them. Input goes
 * through offer, which sorts the listeners that can hear it and calls them until one ends the
 * round; custom events go by name straight to their own list. A touch is recorded as a finger when
 * it begins, together with the single-touch listeners that took it, and only those hear its later
 * phases. Handlers may add or remove listeners at any time, so dispatching runs over copies and
 * checks each listener again before calling it.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// The handler of a touch that has begun already.
template <class Listener>
const typename Listener::Handler& laterHandler(const Listener& listener, TouchPhase phase) {
    // Must not be asked about a touch that is beginning, which would end up at onCancelled;
    // dispatchTouches picks onBegan itself.
    if (phase == TouchPhase::Moved) {
        return listener.onMoved;
    }
    return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

/// Calls a handler if it is set. The handler may replace itself and remove its node.
template <class Handler, class... Args>
void callHandler(Node* node, Handler handler, const Args&... args) {
    if (handler) {
        const RefPtr<Node> keptAlive(node);
        runGuarded([&] { handler(args...); });
    }
}

bool hearsFirst(const Node* first, const Node* second) {
    // Listeners without a node go before all that have one. Between two nodes, the one drawn
    // later, and so on top, goes first. Two without a node count as equal and keep their order.
    return first && second ? second->isDrawnBefore(*first) : !first && second;
}

bool isReachedAt(const Node* node, Vec2 location) {
    const Node* parent = node ? node->parent() : nullptr;
    // Climbs to the root and asks each ancestor, but not the node itself. One ancestor that holds
    // the touch back is enough to refuse it; without a node or a parent there is nothing to ask.
    return !parent || (parent->letsTouchThrough(location) && isReachedAt(parent, location));
}

} // namespace

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    if (!ENGINE_ASSERT(listener && !listener->added_)) {
        return;
    }
    listener->added_ = true;
    listener->node_ = node;
    // A listener whose node is not running yet starts paused and hears no input until setPaused
    // wakes it. One without a node is never paused.
    listener->paused_ = node && !node->isRunning();
    listOf(listener).emplace_back(listener);
    if (node) {
        byNode_.emplace(node, listener);
    }
}

CustomListener* EventDispatcher::addCustomListener(std::string name,
                                                   CustomListener::Handler handler, Node* node) {
    auto* listener = make<CustomListener>(std::move(name), std::move(handler));
    addListener(listener, node);
    return listener;
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->added_) {
        return;
    }
    // Let go of last, because what its handlers have captured may remove more as it goes.
    const RefPtr<EventListener> keptAlive(listener);
    if (listener->node_) {
        const auto [first, last] = byNode_.equal_range(listener->node_);
        // addListener makes this entry whenever it sets a node, so the search finds it. The
        // listener itself is compared because a node may have several.
        byNode_.erase(std::find_if(
            first, last, [listener](const auto& item) { return item.second == listener; }));
    }
    // A dispatch under way works on its own copy of the list; the cleared flag is what makes it
    // skip this listener.
    listener->added_ = false;
    listener->node_ = nullptr;
    std::erase(listOf(listener), listener);
}

void EventDispatcher::removeListenersOf(const Node* node) {
    // Searches afresh each round, because removeListener erases the entry just found and may set
    // off further removals.
    for (auto found = byNode_.find(node); found != byNode_.end(); found = byNode_.find(node)) {
        removeListener(found->second);
    }
}

void EventDispatcher::removeCustomListeners(std::string_view name) {
    if (const auto found = customListeners_.find(name); found != customListeners_.end()) {
        // Walks a copy, since removeListener erases from the stored list.
        for (EventListener* listener : ListenerList(found->second)) {
            removeListener(listener);
        }
    }
}

void EventDispatcher::setPaused(const Node* node, bool paused) {
    for (auto [item, end] = byNode_.equal_range(node); item != end; ++item) {
        item->second->paused_ = paused;
    }
}

EventDispatcher::ListenerList& EventDispatcher::listOf(EventListener* listener) {
    const auto* custom = dynamic_cast<CustomListener*>(listener);
    // The name chooses the list, both when adding and when removing, so it must stay the same
    // while the listener is added.
    return custom ? customListeners_[custom->name] : inputListeners_;
}

bool EventDispatcher::hearsInput(const EventListener& listener) const {
    return enabled_ && listener.added_ && listener.enabled_ && !listener.paused_;
}

/// Hands `handle` each listener of one kind, topmost first, until it returns true.
template <class Listener, class Handle>
void EventDispatcher::offer(const Event& event, const Handle& handle) {
    // Gathered before any handler runs, so a listener added by a handler waits for the next event,
    // and a removed one stays alive until the round ends.
    std::vector<RefPtr<Listener>> listeners;
    for (EventListener* listener : inputListeners_) {
        if (hearsInput(*listener)) {
            if (auto* ofKind = dynamic_cast<Listener*>(listener)) {
                listeners.emplace_back(ofKind);
            }
        }
    }
    // Stable, so listeners that rank equally keep their order in the list.
    std::ranges::stable_sort(listeners, hearsFirst,
                             [](const EventListener* listener) { return listener->node_; });

    for (Listener* listener : listeners) {
        // Asked again just before the call, because an earlier handler may have removed, disabled
        // or paused this listener.
        if (event.isStopped() || (hearsInput(*listener) && handle(*listener))) {
            return;
        }
    }
}

void EventDispatcher::dispatchCustom(std::string_view name, const std::any& payload) {
    const auto found = customListeners_.find(name);
    if (!enabled_ || found == customListeners_.end()) {
        return;
    }
    for (EventListener* listener : ListenerList(found->second)) {
        // Unlike input, custom events also reach the listeners of paused nodes, and they go in
        // list order, not by drawing order.
        if (listener->added_ && listener->enabled_) {
            const RefPtr<Node> keptAlive(listener->node_);
            runGuarded([&] { static_cast<CustomListener*>(listener)->onEvent(payload); });
        }
    }
}

void EventDispatcher::dispatchKeyRelease(Key key) {
    Event event;
    offer<KeyListener>(event, [&](KeyListener& listener) {
        callHandler(listener.node_, listener.onReleased, key, &event);
        // Returning false passes the event on to every listener, unless a handler stops it.
        return false;
    });
}

void EventDispatcher::dispatchScroll(Vec2 location, Vec2 amount) {
    Event event;
    offer<MouseListener>(event, [&](MouseListener& listener) {
        callHandler(listener.node_, listener.onScroll, location, amount, &event);
        return false;
    });
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // One event serves all points and both rounds, so stopping it for one finger also keeps the
    // remaining fingers from the listeners.
    Event event;
    // Keeps the fingers alive to the end: track has already dropped those that ended or were
    // cancelled, while the list below points to their touches.
    std::vector<std::shared_ptr<Finger>> fingers;
    std::vector<Touch*> unswallowed;
    for (const TouchPoint& point : points) {
        const auto finger = track(phase, point);
        if (!finger) {
            continue;
        }
        fingers.push_back(finger);
        if (phase == TouchPhase::Began) {
            offerToTakers(*finger, event);
        } else {
            followTakers(phase, *finger, event);
        }
        if (!finger->swallowed) {
            unswallowed.push_back(finger->touch);
        }
    }

    if (!unswallowed.empty()) {
        // Multi-touch listeners come second and get all the fingers that nobody swallowed in a
        // single call.
        offer<MultiTouchListener>(event, [&](MultiTouchListener& listener) {
            const auto& handler =
                phase == TouchPhase::Began ? listener.onBegan : laterHandler(listener, phase);
            callHandler(listener.node_, handler, unswallowed, &event);
            return false;
        });
    }
}

void EventDispatcher::keepTouchFor(const Touch& touch, const SingleTouchListener& keeper) {
    const auto found = fingers_.find(touch.id());
    if (found == fingers_.end()) {
        return;
    }
    // A copy of the pointer, so the finger outlives a handler that ends the touch.
    const auto finger = found->second;
    Event event;
    for (auto& taker : finger->takers) {
        const RefPtr<SingleTouchListener> listener = taker.get();
        if (listener && listener != &keeper) {
            // Cleared before the call, so this listener hears nothing more of the touch. The entry
            // is emptied and not erased because followTakers may be walking the same list further
            // up the stack.
            taker = nullptr;
            callHandler(listener->node_, listener->onCancelled, finger->touch.get(), &event);
        }
    }
}

void EventDispatcher::cancelTouches() {
    // Collected first, because dispatching the cancellation removes the fingers from the map being
    // read.
    std::vector<TouchPoint> points;
    for (const auto& [id, finger] : fingers_) {
        points.push_back({id, finger->touch->location()});
    }
    dispatchTouches(TouchPhase::Cancelled, points);
}

/// Brings the record of the fingers up to date, and returns the one that the point is about.
std::shared_ptr<EventDispatcher::Finger> EventDispatcher::track(TouchPhase phase,
                                                                const TouchPoint& point) {
    const auto found = fingers_.find(point.id);
    // Ignores a beginning for a finger that is already down, and any later phase for one that is
    // not.
    if ((found == fingers_.end()) != (phase == TouchPhase::Began)) {
        return nullptr;
    }
    if (phase == TouchPhase::Began) {
        auto finger = std::make_shared<Finger>();
        // Not pooled: holders tell from the count whether the finger is still down.
        finger->touch = new Touch(point.id, point.location);
        finger->touch->release();
        // A touch that nobody saw begin stays unseen.
        finger->swallowed = !enabled_;
        return fingers_[point.id] = finger;
    }

    auto finger = found->second;
    finger->touch->moveTo(point.location);
    if (phase != TouchPhase::Moved) {
        // The finger leaves the record before the handlers hear of its end; the returned pointer
        // keeps it usable for them.
        fingers_.erase(found);
    }
    return finger;
}

void EventDispatcher::offerToTakers(Finger& finger, Event& event) {
    offer<SingleTouchListener>(event, [&](SingleTouchListener& listener) {
        bool taken = false;
        // Copied, so the handler may replace itself while it runs.
        const auto onBegan = listener.onBegan;
        if (onBegan && isReachedAt(listener.node_, finger.touch->location())) {
            const RefPtr<Node> keptAlive(listener.node_);
            runGuarded([&] { taken = onBegan(finger.touch, &event); });
        }
        if (taken) {
            finger.takers.emplace_back(&listener);
            // A taker that does not swallow lets those below take the finger as well. If the first
            // of three takes it and the second takes and swallows it, both follow it and the third
            // is never asked.
            finger.swallowed = listener.swallowsTouches;
        }
        return finger.swallowed;
    });
}

void EventDispatcher::followTakers(TouchPhase phase, Finger& finger, Event& event) {
    for (const auto& taker : finger.takers) {
        const RefPtr<SingleTouchListener> listener = taker.get();
        // Skips takers that keepTouchFor has cleared, and those that are paused, disabled or
        // removed by now.
        if (listener && hearsInput(*listener) && !event.isStopped()) {
            callHandler(listener->node_, laterHandler(*listener, phase), finger.touch.get(),
                        &event);
        }
    }
}

} // namespace engine
