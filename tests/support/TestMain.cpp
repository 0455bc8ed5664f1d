/*
 * Runs a single selected test in this process, and several in one child process each.
 * `OnTestProgramStart` makes that choice: for two or more tests it starts this same executable
 * once per test, prints a summary and exits. A child is given a filter with one name, so there the
 * same handler returns at once and the test runs between `OnTestStart` and `OnTestEnd`.
 */
#include "support/CapturedLog.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <optional>

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int i = 0; i < program.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *program.GetTestSuite(i);
        for (int k = 0; k < suite.total_test_count(); ++k) {
            // GoogleTest has applied the filter by now, so a filter given by hand also limits the
            // children.
            if (const testing::TestInfo& test = *suite.GetTestInfo(k); test.should_run()) {
                names.push_back(std::string(suite.name()) + "." + test.name());
            }
        }
    }
    return names;
}

bool passesInItsOwnProcess(const std::string& name) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + name;
    std::string brief = "--gtest_brief=1";
    // The arguments point into the three strings above, which must live until the spawn; the null
    // ends the list.
    const std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};

    std::printf("%s\n", name.c_str());
    // Otherwise the name could still be in the buffer and appear after the child's own output.
    std::fflush(stdout);
    pid_t child = 0;
    // Stays -1 if the spawn fails, which the comparison at the end counts as a failed test.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &status, 0);
    }
    if (WIFSIGNALED(status)) {
        std::printf("Ended by the signal %s\n", strsignal(WTERMSIG(status)));
    }
    return status == 0;
}

/// Gives every test a process, a sandbox and a log of its own.
class Isolation : public testing::EmptyTestEventListener {
public:
    /// The game's singletons last for the process, so several tests cannot share one. CTest asks
    /// for one test at a time; this is for a run by hand.
    void OnTestProgramStart(const testing::UnitTest& program) override {
        std::vector<std::string> tests = selectedTests(program);
        // This also ends the recursion: a child with its one test stops here.
        if (tests.size() < 2) {
            return;
        }
        // The predicate runs the test, and those that pass are erased. With 5 tests of which 2
        // fail, `passed` is 3 and `tests` keeps the 2 failures.
        const std::size_t passed = std::erase_if(tests, passesInItsOwnProcess);
        std::printf("\n%zu passed, %zu failed\n", passed, tests.size());
        for (const std::string& name : tests) {
            std::printf("FAILED %s\n", name.c_str());
        }
        // Returning would let GoogleTest run all the tests again in this process.
        std::exit(tests.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    void OnTestStart(const testing::TestInfo& /*test*/) override {
        // The log opens before the sandbox and closes after it.
        log_.emplace();
        sandbox_.emplace();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        // GoogleTest sends end events to the listener added last first, so these failures are
        // recorded before its printer reports the result.
        for (const std::string& line : log_->errors()) {
            ADD_FAILURE() << "Unexpected line in the log: " << line;
        }
        sandbox_.reset();
        log_.reset();
    }

private:
    std::optional<support::CapturedLog> log_;
    std::optional<support::Sandbox> sandbox_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
