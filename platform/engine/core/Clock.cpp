/*
 * Reads the system clock until `freezeAt` switches `now`, and with it `seconds`, to a stored tick
 * count.
 */
#include "engine/core/Clock.h"

#include <atomic>

namespace engine {
namespace {

using Duration = Clock::TimePoint::duration;

std::atomic<bool> frozen = false;
std::atomic<Duration::rep> frozenTicks = 0;

} // namespace

Clock::TimePoint Clock::now() {
    return frozen ? TimePoint(Duration(frozenTicks)) : std::chrono::system_clock::now();
}

double Clock::seconds() {
    return std::chrono::duration<double>(now().time_since_epoch()).count();
}

void Clock::freezeAt(TimePoint time) {
    // The ticks are stored before the flag, so a thread that sees the clock frozen also sees its
    // time.
    frozenTicks = time.time_since_epoch().count();
    frozen = true;
}

void Clock::advance(std::chrono::duration<double> time) {
    // Rounds to the nearest tick and adds atomically, so simultaneous advances aren't lost. While
    // the clock runs, `now` ignores the sum, and `freezeAt` replaces it.
    frozenTicks += std::chrono::round<Duration>(time).count();
}

} // namespace engine
