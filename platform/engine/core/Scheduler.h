#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// When a timer fires.
struct Timing {
    /// Seconds until the first call.
    float delay = 0;
    /// Seconds between later calls; 0 is every frame.
    float interval = 0;
    bool repeats = true;

    static constexpr Timing everyFrame() { return {}; }
    static constexpr Timing every(float seconds) { return {seconds, seconds, true}; }
    static constexpr Timing once(float delay) { return {delay, 0, false}; }
};

/// Per-frame updates, timers and the run-on-engine-thread queue.
///
/// An owner is only an address under which its work is filed; it must call `unscheduleAll` before
/// it goes, as `Node` does. A callback may schedule and unschedule anything, itself included; what
/// it schedules starts with the next frame.
class Scheduler {
public:
    /// Gets the seconds since its last call, or since it was scheduled.
    using Callback = std::function<void(float)>;

    /// Sets the owner's per-frame update. Updates run before timers, in the order of scheduling.
    void scheduleUpdate(const void* owner, Callback callback, bool paused = false);
    void unscheduleUpdate(const void* owner);

    /// Starts a timer, in place of the owner's timer of the same key. It fires at most once a
    /// frame.
    void schedule(const void* owner, std::string key, Timing timing, Callback callback,
                  bool paused = false);
    void unschedule(const void* owner, std::string_view key);
    bool isScheduled(const void* owner, std::string_view key) const;

    void unscheduleAll(const void* owner);
    /// Holds, or lets go on, the update and the timers that the owner has now.
    void setPaused(const void* owner, bool paused);

    /// Has `task` run on the engine thread in the next frame. The only call safe on any thread.
    void post(std::function<void()> task);

    /// Runs the updates, then the timers that are due.
    void update(float frameTime);
    /// Runs the tasks posted before this call.
    void runPostedTasks();

private:
    struct Entry;
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void add(EntryList& list, Entry entry);
    Entry* find(const void* owner, bool isUpdate, std::string_view key) const;
    void cancel(Entry* entry);
    void advance(Entry& entry, float frameTime);

    EntryList updates_;
    EntryList timers_;
    std::unordered_multimap<const void*, Entry*> byOwner_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
