#pragma once

#include <chrono>

namespace engine {

/// The wall clock, which tests can stop and move. Safe on any thread.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    /// `now` in seconds since 1970.
    static double seconds();

    /// Stops the clock at `time`; from then on only `advance` moves it.
    static void freezeAt(TimePoint time);
    /// Moves a stopped clock.
    static void advance(std::chrono::duration<double> time);
};

} // namespace engine
