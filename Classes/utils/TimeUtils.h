#pragma once

#include <chrono>
#include <cstdint>

/// The wall clock in whole seconds, and one mark on it.
class TimeUtils {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimeUtils* getInstance();

    TimePoint getCurrentTime() const;
    std::int64_t getElapsedSecondsSinceEpoch() const;

    /// The start of the game sets the mark; before that it lies in 1970.
    void markTime() { mark_ = getCurrentTime(); }
    std::int64_t getElapsedSecondsSinceLastMark() const;

private:
    TimePoint mark_;
};
