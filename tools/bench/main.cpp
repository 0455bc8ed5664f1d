/*
 * Runs the measurements one after another, each in its own process, and prints a line for each
 * figure with its limit. The survey comes first, because the level with the most nodes is the one
 * that the later level measurements use. Some limits are fixed, others are multiples of a floor
 * measured on the same machine, so they move with its speed.
 */
#include "Floors.h"
#include "Measurements.h"
#include "engine/core/Text.h"
#include "support/Java.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

using engine::format;

constexpr double FrameMilliseconds = 1000.0 / 60;

/// One line of the report: a figure, the most it should be, and where that limit comes from.
void report(const std::string& name, double figure, const char* unit, double limit,
            const std::string& basis = {}) {
    // A figure equal to its limit is met, which is what lets a limit of 0 work. A miss shows in
    // the text alone and does not change the exit code.
    std::printf("%-46s %8.2f %-3s  limit %7.2f  %-6s %s\n", name.c_str(), figure, unit, limit,
                figure <= limit ? "met" : "MISSED", basis.c_str());
}

void reportAgainstFloor(const std::string& name, double figure, const char* unit, double factor,
                        double floor, const char* floorName) {
    // With a factor of 2.5 and a floor of 4 ms the limit is 10 ms, and the line ends in "2.5 x
    // 4.00 ms for" and the floor's name.
    report(name, figure, unit, factor * floor,
           format("%g x %.2f %s for %s", factor, floor, unit, floorName));
}

void run() {
    // Comes before the first fork, since the children start as copies of this process.
    support::java::leaveJniUnchecked();
    const auto [heaviest, busiest, levelDrawCalls, building] = measureApart(surveyLevels);
    const int level = static_cast<int>(heaviest);

    const Figures work = measureApart([level] { return levelWork(level); });
    // The fixed 0.3 ms keeps a level with little physics from getting a limit near zero: steps of
    // 0.01 ms would allow just 0.2 ms.
    report(format("update, walk and batching, level %d", level), work[0], "ms",
           std::max(20 * work[1], 0.3), format("20 x %.3f ms of Box2D steps, or 0.3 ms", work[1]));

    const double layers = measureApart(bareLayers)[0];
    const Figures frames = measureApart([level] { return wholeFrames(level); });
    reportAgainstFloor("whole frame, level", frames[0], "ms", 2.5, layers, "three bare layers");
    reportAgainstFloor("whole frame, map", frames[1], "ms", 2.5, layers, "three bare layers");
    report(format("draw calls, level %g", busiest), levelDrawCalls, "", 30);
    report("draw calls, map", frames[2], "", 60);
    report("building a level", building, "ms", 3 * FrameMilliseconds, "3 frames");

    const Figures bare = measureApart(bareStart);
    const Figures launch = measureApart(launchAndVisit);
    reportAgainstFloor("launch to first picture", launch[0], "ms", 3, bare[0], "a VM and a window");
    reportAgainstFloor("peak resident memory", launch[1], "MiB", 2, bare[1], "a VM and a window");

    const Figures gained = measureApart([level] { return growth(level); });
    report("growth over 200 restarts and 50 map visits", gained[0], "MiB", 5);
    report("objects left over after them", gained[1], "", 0);
    report("processor while minimised", measureApart(minimisedLoad)[0], "%", 1, "of one core");
}

} // namespace
} // namespace bench

// Success means that the measurements ran, not that the limits were met. One that fails ends the
// report there.
int main() {
    try {
        bench::run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
