/*
 * Plays a level's solution and turns what happened into text. Recording::of samples the pieces
 * through the player's observer, and traceOf thins the samples out to the notable places and lists
 * the pieces that left before the end. timingWindowsOf needs no recording: it replays the level
 * with shifted taps and keeps only the outcomes.
 */
#include "Recording.h"

#include "Checks.h"
#include "engine/core/Text.h"
#include "nodes/LHSprite.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace levelcheck {
namespace {

using engine::format;

/// A trace gives a new place once the piece is this far from the last one, or has turned so far.
constexpr float TraceStride = 22;
constexpr float TraceTurn = 30;

constexpr float WindowStep = 0.1F;
constexpr int WindowSteps = 20;

std::string describe(const Recording::Sample& sample) {
    return format(" %.2f:%.0f,%.0f", sample.time, sample.place.x, sample.place.y);
}

/// Empty for a piece that stays where it is.
std::string wayOf(const Recording::Track& track) {
    const bool showsTurn = track.kind == "wood" || track.kind == "stone";
    std::string way;
    const Recording::Sample* last = &track.samples.front();
    for (const Recording::Sample& sample : track.samples) {
        // The last place is forced in only when the piece has already gone somewhere, so one that
        // barely stirs stays empty.
        const bool isEnd = &sample == &track.samples.back() && !way.empty();
        const float turned = showsTurn ? std::abs(sample.turn - last->turn) : 0;
        const float moved = sample.place.distanceTo(last->place);
        // A turn counts only when the piece turns nearly on the spot: a turn of 40 with a move of
        // 10 gives an entry, but with a move of 20 it does not, as 20 is not under 40 / 2. The
        // wait keeps a fast spin from filling the line.
        if (isEnd || moved >= TraceStride ||
            (turned >= TraceTurn && moved < turned / 2 && sample.time - last->time > WindowStep)) {
            way += describe(sample) + (showsTurn ? format("/%.0f", sample.turn) : "");
            last = &sample;
        }
    }
    return way.empty() ? way : describe(track.samples.front()) + way;
}

char markOf(const support::PlayResult& result) {
    return result.won() ? static_cast<char>('0' + result.stars) : '.';
}

} // namespace

// The search needs samples in order of time, and at least one of them.
const Recording::Sample& Recording::Track::at(float time) const {
    const auto found = std::ranges::lower_bound(samples, time, {}, &Sample::time);
    return found == samples.end() ? samples.back() : *found;
}

Recording Recording::of(Table& table, int level) {
    Recording recording{support::Solution::of(level), {}, {}};
    const auto record = [&recording](const GameScene& scene) {
        for (const LHSprite* piece : piecesOf(scene)) {
            // Kind and looseness are overwritten each time, so a piece counts as it was when last
            // seen.
            Track& track = recording.tracks[piece->getUuid()];
            track.kind = piece->name();
            track.isLoose = piece->getBody()->GetType() == b2_dynamicBody;
            track.samples.push_back(
                {support::LevelPlayer::timeOf(scene), placeOf(scene, *piece), piece->rotation()});
        }
    };
    GameScene& scene = table.open(level);
    record(scene);
    table.player().setObserver(record);
    recording.result = table.player().play(scene, recording.solution.taps);
    // The observer refers to the local recording, so it must go before this returns.
    table.player().setObserver({});
    return recording;
}

std::string traceOf(const Recording& recording) {
    std::string ways;
    // A multimap, because several pieces may leave at the same time.
    std::multimap<float, std::string> departures;
    for (const auto& [name, track] : recording.tracks) {
        const Recording::Sample& last = track.samples.back();
        if (last.time < recording.result.seconds) {
            departures.emplace(last.time, " " + name + describe(last) + ";");
        }
        if (const std::string way = track.isLoose ? wayOf(track) : ""; !way.empty()) {
            ways += "  " + name + way + "\n";
        }
    }
    std::string text = describe(recording.result) + "\n" + ways + "  gone:";
    for (const auto& [time, departure] : departures) {
        text += departure;
    }
    return text + "\n";
}

std::string timingWindowsOf(Table& table, int level) {
    const std::vector<support::PlannedTap> solution = support::Solution::of(level).taps;
    std::string text = "\n";
    for (std::size_t moved = 0; moved < solution.size(); ++moved) {
        std::string marks;
        for (int step = -WindowSteps; step <= WindowSteps; ++step) {
            std::vector<support::PlannedTap> taps = solution;
            // The later taps move along, which keeps the gaps between them: with taps at 1 and 2.5
            // s, moving the second by step -5 plays 1 and 2 s.
            for (std::size_t index = moved; index < taps.size(); ++index) {
                taps[index].time += WindowStep * static_cast<float>(step);
            }
            const char mark = markOf(table.play(level, taps));
            // The brackets mark the solution's own timing, in the middle of 41 marks.
            marks += step == 0 ? format("[%c]", mark) : std::string(1, mark);
        }
        text += format("  %s  tap %g %s\n", marks.c_str(), solution[moved].time,
                       solution[moved].target.c_str());
    }
    return text;
}

} // namespace levelcheck
