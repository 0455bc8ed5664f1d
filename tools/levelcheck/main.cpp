/*
 * Reads the command line and runs one command. Those that examine levels one by one go through
 * forEachLevel, which builds a Table in each worker process and returns one text per level, in
 * order; check unpacks verdicts from these texts, and print shows them as they are. The contact
 * sheet and the loading of files run in this process instead. Each command comes down to one bool,
 * which main turns into the exit status.
 */
#include "Checks.h"
#include "ContactSheet.h"
#include "Recording.h"
#include "Workers.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace levelcheck {
namespace {

constexpr float LoadSeconds = 10;
constexpr int UsageStatus = 2;

constexpr const char* Usage = R"(Usage: levelcheck [OPTION] [FIRST [LAST]]
       levelcheck --load FILE...

Plays the levels FIRST to LAST (default: all) in the real game and checks them.

  --quick           only play each solution
  --sheet FILE.png  draw the levels with the paths of their solutions instead
  --trace           print where everything goes in each solution instead
  --windows         print the stars won when each tap comes up to 2 s early or late instead
  --load FILE...    run any level files for 10 s and say whether they loaded
)";

using Arguments = std::vector<std::string>;

struct Range {
    int first = 1;
    int last = Episode::TotalLevels;

    int count() const { return last - first + 1; }
};

// No number means all levels, one means that level alone, and two mean a range whose ends may be
// equal.
std::optional<Range> parseRange(const Arguments& arguments) {
    std::vector<int> levels;
    for (const std::string& text : arguments) {
        int level = 0;
        const char* end = text.data() + text.size();
        // A text such as "12x" stops the parse before its end. A number too large for an int
        // leaves level at 0, so the lower limit turns it away as well.
        if (std::from_chars(text.data(), end, level).ptr != end || level < 1 ||
            level > Episode::TotalLevels) {
            return std::nullopt;
        }
        levels.push_back(level);
    }
    if (levels.empty()) {
        return Range{};
    }
    if (levels.size() > 2 || levels.front() > levels.back()) {
        return std::nullopt;
    }
    return Range{levels.front(), levels.back()};
}

std::vector<std::optional<std::string>>
forEachLevel(Range range, const std::function<std::string(Table&, int level)>& examine) {
    return runInWorkers(range.count(), [&](const NextJob& next, const FinishJob& finish) {
        // Built in the child, because a Table starts the game, which must not happen before the
        // fork.
        Table table;
        while (const auto job = next()) {
            // A level that throws gets no result, but the worker lives on and takes the next job.
            try {
                finish(*job, examine(table, range.first + *job));
            } catch (const std::runtime_error& error) {
                std::fprintf(stderr, "level %d: %s\n", range.first + *job, error.what());
            }
        }
    });
}

bool check(Range range, Thoroughness thoroughness) {
    const auto results = forEachLevel(range, [thoroughness](Table& table, int level) {
        return checkLevel(table, level, thoroughness).pack();
    });

    std::vector<Verdict> verdicts;
    int failures = 0;
    for (const std::optional<std::string>& result : results) {
        // A missing result still needs a verdict, since reportSeasons finds a level by its
        // position in the list.
        Verdict verdict = result ? Verdict::unpack(*result) : Verdict{};
        if (!result) {
            verdict.faults = "    the game crashed or hung\n";
        }
        const bool passed = verdict.faults.empty();
        failures += !passed;
        // The size before the push is this result's index: with a first level of 5, the third
        // result is level 7.
        std::printf("%3td %-4s  %s\n%s", range.first + std::ssize(verdicts), passed ? "ok" : "FAIL",
                    verdict.summary.c_str(), verdict.faults.c_str());
        verdicts.push_back(std::move(verdict));
    }
    const bool seasonsHold =
        thoroughness == Thoroughness::Quick || reportSeasons(verdicts, range.first);
    std::printf("%d passed, %d failed\n", range.count() - failures, failures);
    return failures == 0 && seasonsHold;
}

// The text has to end its own last line. Workers keep at most 16383 characters of it, so a longer
// trace loses its end.
bool print(Range range, const std::function<std::string(Table&, int level)>& describeLevel) {
    int level = range.first;
    bool isComplete = true;
    for (const std::optional<std::string>& text : forEachLevel(range, describeLevel)) {
        std::printf("level %d: %s", level++, text.value_or("no result\n").c_str());
        isComplete &= text.has_value();
    }
    return isComplete;
}

bool load(const Arguments& files) {
    Table table;
    bool allLoaded = true;
    for (const std::string& file : files) {
        LHScene* scene = LHScene::createWithContentOfFile(std::filesystem::absolute(file));
        if (scene) {
            table.stage().show(scene);
            table.stage().advance(LoadSeconds);
        }
        std::printf("%s: %s\n", file.c_str(), scene ? "loaded" : "not loaded");
        // Errors are listed for a scene that loaded too, but only a null scene makes the command
        // fail.
        for (const std::string& error : table.log().errors()) {
            std::printf("    %s\n", error.c_str());
        }
        table.log().take();
        allLoaded &= scene != nullptr;
    }
    return allLoaded;
}

// The list must not be empty; both callers check that first.
std::string takeFirst(Arguments& arguments) {
    std::string first = std::move(arguments.front());
    arguments.erase(arguments.begin());
    return first;
}

/// Whether the command succeeded; nothing when it is not understood.
std::optional<bool> run(Arguments arguments) {
    // An option is looked for only in the first place; among the level numbers, parseRange turns
    // it away.
    const bool hasOption = !arguments.empty() && arguments.front().starts_with("--");
    const std::string option = hasOption ? takeFirst(arguments) : "";
    // Without files, the option matches nothing below and ends in the usage text.
    if (option == "--load" && !arguments.empty()) {
        return load(arguments);
    }
    // Takes the file name out, so that only level numbers are left to parse: --sheet a.png 5 8
    // leaves 5 and 8. Without a name, sheet stays empty and the command counts as not understood.
    const std::string sheet = option == "--sheet" && !arguments.empty() ? takeFirst(arguments) : "";
    const std::optional<Range> range = parseRange(arguments);
    if (!range) {
        return std::nullopt;
    }

    if (option.empty() || option == "--quick") {
        return check(*range, option.empty() ? Thoroughness::Full : Thoroughness::Quick);
    }
    if (option == "--trace") {
        return print(*range,
                     [](Table& table, int level) { return traceOf(Recording::of(table, level)); });
    }
    if (option == "--windows") {
        return print(*range, timingWindowsOf);
    }
    if (!sheet.empty()) {
        return drawContactSheet(range->first, range->last, sheet);
    }
    return std::nullopt;
}

} // namespace
} // namespace levelcheck

// A command that fails and one that is not understood end differently: false or an exception gives
// EXIT_FAILURE, while no value prints the usage text and gives UsageStatus.
int main(int argc, char** argv) {
    try {
        if (const auto succeeded = levelcheck::run({argv + 1, argv + argc})) {
            return *succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        std::fputs(levelcheck::Usage, stderr);
        return levelcheck::UsageStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "levelcheck: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
