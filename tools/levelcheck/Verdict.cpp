/*
 * Turns verdicts into text and back, and judges whole seasons by them. The methods pack and unpack
 * must agree on the layout: a line of three numbers, the summary's line, then the faults up to the
 * end.
 */
#include "Verdict.h"

#include "components/records/Episode.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <sstream>

namespace levelcheck {
namespace {

/// The levels before it teach.
constexpr int FirstPuzzle = 7;
constexpr int ManyTaps = 3;

} // namespace

// The summary must be a single line, because unpack reads it up to the first line break. The
// faults come last, as they may take several.
std::string Verdict::pack() const {
    std::ostringstream text;
    text << taps << ' ' << neededTaps << ' ' << mashingIsPerfect << '\n'
         << summary << '\n'
         << faults;
    return text.str();
}

Verdict Verdict::unpack(const std::string& text) {
    Verdict verdict;
    std::istringstream fields(text);
    (fields >> verdict.taps >> verdict.neededTaps >> verdict.mashingIsPerfect).ignore();
    std::getline(fields, verdict.summary);
    std::getline(fields, verdict.faults, '\0');
    return verdict;
}

bool reportSeasons(const std::vector<Verdict>& verdicts, int firstLevel) {
    bool allKeepTheLimits = true;
    for (const Episode& season : Episode::List) {
        const int opening = season.getLastLevel() - Episode::LevelsPerEpisode + 1;
        // An index into the verdicts: for a season of levels 1 to 20 and a firstLevel of 1 it is
        // 6, and count is 14, for levels 7 to 20.
        const int first = std::max(opening, FirstPuzzle) - firstLevel;
        const int count = season.getLastLevel() - firstLevel - first + 1;
        // A season that the verdicts cover only in part is not judged.
        if (first < 0 || first + count > std::ssize(verdicts)) {
            continue;
        }
        const auto levels = std::span(verdicts).subspan(first, count);
        const long mashable = std::ranges::count(levels, true, &Verdict::mashingIsPerfect);
        const long involved = std::ranges::count_if(
            levels, [](const Verdict& verdict) { return verdict.neededTaps >= ManyTaps; });
        // Multiplied out to avoid rounding: of 14 puzzles at most 3 may yield to mashing and at
        // least 7 must need many taps.
        const bool keepsTheLimits = mashable * 4 <= count && involved * 2 >= count;
        std::printf("%s: of %d puzzles %ld yield to mashing (at most a quarter may) and %ld need "
                    "%d taps or more (at least half must)%s\n",
                    season.getName().c_str(), count, mashable, involved, ManyTaps,
                    keepsTheLimits ? "" : ": FAILED");
        allKeepTheLimits &= keepsTheLimits;
    }
    return allKeepTheLimits;
}

} // namespace levelcheck
