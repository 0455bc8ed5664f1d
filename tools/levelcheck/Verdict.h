#pragma once

#include <string>
#include <vector>

namespace levelcheck {

/// What the checks found out about one level.
struct Verdict {
    int taps = 0;
    /// Of them, those without which the solution does not earn every star.
    int neededTaps = 0;
    /// Whether breaking all wood at once earns every star.
    bool mashingIsPerfect = false;
    /// The level's line in the report.
    std::string summary;
    /// Empty when the level passes.
    std::string faults;

    /// For the way from a worker to the report.
    std::string pack() const;
    static Verdict unpack(const std::string& text);
};

/// Holds whole seasons among the verdicts, which begin at `firstLevel`, to the limits that keep
/// them puzzles. Prints a line for each, and returns whether all keep them.
bool reportSeasons(const std::vector<Verdict>& verdicts, int firstLevel);

} // namespace levelcheck
