/*
 * Reads clocks and the kernel's memory counters, and runs a measurement in a forked child that
 * sends its figures back through a pipe. Figures a measurement does not set should be zero, as
 * brace initialisation leaves them.
 */
#include "Gauges.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

// The field includes its colon, as in "VmRSS:"; the number after it is in KiB, so 2048 gives 2.
double statusMebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == field && status >> kibibytes) {
            return kibibytes / 1024;
        }
    }
    throw std::runtime_error("the kernel does not report " + field);
}

} // namespace

Figures measureApart(const std::function<Figures()>& measurement) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("there is no pipe for the results");
    }
    Figures figures{};
    // Text still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    if (fork() == 0) {
        figures = measurement();
        std::_Exit(write(pipeEnds[1], &figures, sizeof figures) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent holds a writing end, a child that dies without a result would leave the
    // read below waiting forever.
    close(pipeEnds[1]);
    const bool arrived = read(pipeEnds[0], &figures, sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    wait(nullptr);
    if (!arrived) {
        throw std::runtime_error("a measurement failed");
    }
    return figures;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double medianOf(int count, const std::function<double()>& timing) {
    std::vector<double> timings(count);
    std::ranges::generate(timings, timing);
    std::ranges::sort(timings);
    // For an even count this is the upper of the two middle values: of 60 timings, the 31st. The
    // count must be positive.
    return timings[timings.size() / 2];
}

double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double residentMebibytes() {
    // What the allocator keeps for later is not in use.
    malloc_trim(0);
    return statusMebibytes("VmRSS:");
}

double peakResidentMebibytes() {
    return statusMebibytes("VmHWM:");
}

} // namespace bench
