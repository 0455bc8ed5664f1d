#pragma once

#include <atomic>
#include <functional>
#include <thread>

/// Knows which thread runs the game. Safe on any thread.
class ThreadUtils {
public:
    static ThreadUtils* getInstance();

    void markGameThread() { gameThread_ = std::this_thread::get_id(); }

    /// False on every thread before the mark.
    bool isCurrentThreadGameThread() const { return gameThread_ == std::this_thread::get_id(); }

    /// Runs the task at once when called on the game thread, and otherwise in its next frame.
    void runOnGameThread(std::function<void()> task) const;

private:
    std::atomic<std::thread::id> gameThread_;
};
