/*
 * Spreads numbered jobs over forked child processes and collects their texts in memory that they
 * share. Each child takes numbers from one counter until they run out, while the parent waits and
 * replaces a child that dies with jobs left. Results are read only after the last child has ended.
 */
#include "Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

namespace levelcheck {
namespace {

constexpr int MostJobs = 256;
constexpr std::size_t LongestResult = 16384;
/// A job that takes longer has hung.
constexpr unsigned JobSeconds = 300;

/// Shared by all the processes.
struct Board {
    std::atomic<int> nextJob = 0;
    std::array<bool, MostJobs> finished{};
    std::array<std::array<char, LongestResult>, MostJobs> results{};
};

// A shared mapping stays the same memory after a fork, where ordinary memory would become a
// separate copy for each child.
std::shared_ptr<Board> makeBoard() {
    void* memory =
        mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("there is no memory to share with the workers");
    }
    return {new (memory) Board, [](Board* board) { munmap(board, sizeof(Board)); }};
}

} // namespace

std::vector<std::optional<std::string>>
runInWorkers(int jobCount, const std::function<void(const NextJob&, const FinishJob&)>& work) {
    if (jobCount > MostJobs) {
        throw std::invalid_argument("there are too many jobs");
    }
    const std::shared_ptr<Board> board = makeBoard();
    const NextJob next = [&]() -> std::optional<int> {
        // Starts the time afresh for each job; when it runs out, the signal ends the process.
        alarm(JobSeconds);
        const int job = board->nextJob++;
        return job < jobCount ? std::optional(job) : std::nullopt;
    };
    const FinishJob finish = [&](int job, const std::string& result) {
        // The board's last byte stays zero and ends the text. The flag follows the copy, so a job
        // cut off before it has no result.
        result.copy(board->results.at(job).data(), LongestResult - 1);
        board->finished.at(job) = true;
    };

    // Bounded, so that workers that cannot even start are not replaced for ever.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // With 20 jobs and 8 cores there are 28 starts, enough even if each job takes its worker down.
    int startsLeft = jobCount + cores;
    const auto startWorker = [&] {
        // Text still in the buffers would be copied by the fork and could be printed twice.
        std::fflush(nullptr);
        if (board->nextJob < jobCount && startsLeft-- > 0 && fork() == 0) {
            work(next, finish);
            // Not `exit`: the VM's threads would find its static objects destroyed under them.
            std::_Exit(EXIT_SUCCESS);
        }
    };
    for (int index = 0; index < std::min(cores, jobCount); ++index) {
        startWorker();
    }
    bool workerFailed = false;
    for (int status = 0; wait(&status) > 0;) {
        workerFailed |= status != 0;
        startWorker();
    }

    std::vector<std::optional<std::string>> results(jobCount);
    for (int job = 0; job < jobCount; ++job) {
        if (board->finished.at(job)) {
            results[job] = board->results.at(job).data();
        }
    }
    // A missing result shows the caller that something failed; when none is missing, a bad exit
    // would go unnoticed without this.
    if (workerFailed &&
        std::ranges::all_of(results, [](auto& result) { return result.has_value(); })) {
        throw std::runtime_error("a worker failed as it ended");
    }
    return results;
}

} // namespace levelcheck
