/*
 * Keeps updates and timers in two lists of shared entries, and indexes the live ones by owner in a
 * multimap of raw pointers. Cancelling takes an entry out of the index and empties its callback,
 * but the entry stays in its list until the next update sweeps it out; the lists therefore never
 * shrink while callbacks run. Posted tasks go through a separate queue, the one part that a mutex
 * guards.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

struct Scheduler::Entry {
    const void* owner;
    bool isUpdate;
    std::string key;
    Timing timing;
    /// Shared, so that it outlives its own cancellation while it runs.
    std::shared_ptr<Callback> callback;
    bool paused;
    double untilDue = timing.delay;
    double sinceLastCall = 0;
};

void Scheduler::scheduleUpdate(const void* owner, Callback callback, bool paused) {
    unscheduleUpdate(owner);
    add(updates_, {owner,
                   true,
                   {},
                   Timing::everyFrame(),
                   std::make_shared<Callback>(std::move(callback)),
                   paused});
}

void Scheduler::unscheduleUpdate(const void* owner) {
    cancel(find(owner, true, {}));
}

void Scheduler::schedule(const void* owner, std::string key, Timing timing, Callback callback,
                         bool paused) {
    unschedule(owner, key);
    add(timers_, {owner, false, std::move(key), timing,
                  std::make_shared<Callback>(std::move(callback)), paused});
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
    cancel(find(owner, false, key));
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
    return find(owner, false, key) != nullptr;
}

void Scheduler::unscheduleAll(const void* owner) {
    // Looks the owner up afresh each time, because destroying a callback may unschedule more
    // entries and invalidate an iterator.
    for (auto found = byOwner_.find(owner); found != byOwner_.end(); found = byOwner_.find(owner)) {
        cancel(found->second);
    }
}

void Scheduler::setPaused(const void* owner, bool paused) {
    for (auto [item, end] = byOwner_.equal_range(owner); item != end; ++item) {
        item->second->paused = paused;
    }
}

void Scheduler::post(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Scheduler::update(float frameTime) {
    const auto isCancelled = [](const auto& entry) { return !entry->callback; };
    std::erase_if(updates_, isCancelled);
    std::erase_if(timers_, isCancelled);

    // Callbacks only ever append, so the counts mark what was there when the frame began.
    const std::size_t updateCount = updates_.size();
    const std::size_t timerCount = timers_.size();
    // Goes by index, since a callback that schedules something may make the vector reallocate.
    // Entries cancelled earlier in the frame are still here, and `advance` skips them.
    for (std::size_t index = 0; index < updateCount; ++index) {
        advance(*updates_[index], frameTime);
    }
    for (std::size_t index = 0; index < timerCount; ++index) {
        advance(*timers_[index], frameTime);
    }
}

void Scheduler::runPostedTasks() {
    std::unique_lock lock(postedMutex_);
    // The queue is emptied under the lock but run without it, so a task may post another, which
    // then waits for the next call.
    const auto tasks = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& task : tasks) {
        runGuarded(task);
    }
}

void Scheduler::add(EntryList& list, Entry entry) {
    const auto& added = list.emplace_back(std::make_shared<Entry>(std::move(entry)));
    byOwner_.emplace(added->owner, added.get());
}

Scheduler::Entry* Scheduler::find(const void* owner, bool isUpdate, std::string_view key) const {
    for (auto [item, end] = byOwner_.equal_range(owner); item != end; ++item) {
        if (item->second->isUpdate == isUpdate && item->second->key == key) {
            return item->second;
        }
    }
    return nullptr;
}

void Scheduler::cancel(Entry* entry) {
    if (!entry) {
        return;
    }
    const auto [first, last] = byOwner_.equal_range(entry->owner);
    // An entry whose callback is set is still in the index, so the search finds it; cancelling the
    // same entry twice would break that.
    byOwner_.erase(
        std::find_if(first, last, [entry](const auto& item) { return item.second == entry; }));
    // Last, because what the callback has captured may unschedule more as it goes.
    entry->callback = nullptr;
}

void Scheduler::advance(Entry& entry, float frameTime) {
    if (!entry.callback || entry.paused) {
        return;
    }
    entry.sinceLastCall += frameTime;
    entry.untilDue -= frameTime;
    if (entry.untilDue > TimeTolerance) {
        return;
    }

    const auto callback = entry.callback;
    const auto elapsed = static_cast<float>(std::exchange(entry.sinceLastCall, 0));
    // Carries the overshoot over: with an interval of 0.5 and frames of 0.2, the first call comes
    // at 0.6 and leaves 0.4 to wait. After a very long frame the clamp to 0 drops the backlog,
    // leaving at most one early call for the next frame.
    entry.untilDue = std::max(entry.untilDue + entry.timing.interval, 0.0);
    if (!entry.timing.repeats) {
        // Done before the call, so that the callback can already schedule a new timer under the
        // same key.
        cancel(&entry);
    }
    runGuarded([&] { (*callback)(elapsed); });
}

} // namespace engine
