#pragma once

#include "engine/input/EventListener.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Where the platform, or a test, says that a finger is; in world space.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Delivers input and custom events, at once and on the engine thread. A handler may dispatch,
/// and add and remove listeners: a removed one hears no more, an added one hears the next event.
class EventDispatcher {
public:
    /// Holds the listener until it is removed or its node goes. Input reaches listeners without a
    /// node first, then those of running, unpaused nodes from the topmost down.
    void addListener(EventListener* listener, Node* node = nullptr);
    /// Custom listeners hear in the order of addition, whatever their node is doing.
    CustomListener* addCustomListener(std::string name, CustomListener::Handler handler,
                                      Node* node = nullptr);
    void removeListener(EventListener* listener);
    void removeListenersOf(const Node* node);
    void removeCustomListeners(std::string_view name);
    /// Silences, or lets hear again, the input listeners that the node has now.
    void setPaused(const Node* node, bool paused);

    /// A disabled dispatcher drops every event.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchCustom(std::string_view name, const std::any& payload = {});
    /// Points of fingers that are not down, or that begin twice, are ignored.
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    /// Cancels the touch for every single-touch listener that has taken it, but for `keeper`.
    void keepTouchFor(const Touch& touch, const SingleTouchListener& keeper);
    /// Cancels every finger that is down.
    void cancelTouches();
    /// Lets go of every finger that is down, and tells nobody.
    void forgetTouches() { fingers_.clear(); }
    void dispatchKeyRelease(Key key);
    void dispatchScroll(Vec2 location, Vec2 amount);

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;

    struct Finger {
        RefPtr<Touch> touch;
        std::vector<WeakPtr<SingleTouchListener>> takers;
        bool swallowed = false;
    };

    ListenerList& listOf(EventListener* listener);
    bool hearsInput(const EventListener& listener) const;
    template <class Listener, class Handle>
    void offer(const Event& event, const Handle& handle);

    std::shared_ptr<Finger> track(TouchPhase phase, const TouchPoint& point);
    void offerToTakers(Finger& finger, Event& event);
    void followTakers(TouchPhase phase, Finger& finger, Event& event);

    ListenerList inputListeners_;
    std::map<std::string, ListenerList, std::less<>> customListeners_;
    std::unordered_multimap<const Node*, EventListener*> byNode_;
    std::map<int, std::shared_ptr<Finger>> fingers_;
    bool enabled_ = true;
};

} // namespace engine
