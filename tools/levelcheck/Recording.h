#pragma once

#include "Table.h"

#include <map>

namespace levelcheck {

/// Where everything went while a level's solution was played, in the points of its source.
struct Recording {
    struct Sample {
        float time;
        engine::Vec2 place;
        float turn;
    };

    struct Track {
        /// "monkey", "wood", "star".
        std::string kind;
        /// Animals, foods and loose pieces.
        bool isLoose = false;
        /// One for each frame that the piece was in the level.
        std::vector<Sample> samples;

        /// The first sample at or after the time, or else the last.
        const Sample& at(float time) const;
    };

    support::Solution solution;
    support::PlayResult result;
    /// By the pieces' identifiers.
    std::map<std::string, Track> tracks;

    static Recording of(Table& table, int level);
};

/// The recording as text for a designer: the ways of the loose pieces, and what went when.
std::string traceOf(const Recording& recording);

/// For each tap, the outcome when it and the taps after it come earlier or later.
std::string timingWindowsOf(Table& table, int level);

} // namespace levelcheck
