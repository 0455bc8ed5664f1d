/*
 * Renders tunes and effects from their text sources and encodes them as mp3 or wav. The table
 * `SoundFolders` ties a source folder to the function that makes its sounds. `planSound` checks
 * the name and reads the text, while rendering waits until the recipe's function runs.
 */
#include "kinds/Kinds.h"
#include "sound/Studio.h"

#include <algorithm>

namespace bake {
namespace {

/// Raise it when unchanged sources are to give other files.
constexpr const char* SoundRevision = "sounds 1";
constexpr const char* ProductFolder = "Resources-main/sound";

constexpr double TuneLevel = -20;
/// An effect is as loud as its loudest moment.
constexpr double EffectLevel = -16;
constexpr double MomentSeconds = 0.05;
/// Leaves room for the overshoot of mp3 decoding.
constexpr double HighestPeak = -2;

// With a level of -26 and a target of -20 the gain asked for is 6, but a peak at -5 leaves room
// for 3, so the sound gets 3 and stays below its target.
void amplifyWithoutClipping(Waveform& sound, double decibels) {
    sound.amplify(std::min(decibels, HighestPeak - sound.peakLevel()));
}

Waveform makeTune(const Studio& studio, const Path&, const std::string& score) {
    auto [sound, seconds] = studio.perform(score);
    // Folding comes before measuring, so that the gain suits the loop and not the raw performance.
    sound.foldIntoLoop(seconds);
    amplifyWithoutClipping(sound, TuneLevel - sound.level());
    return sound;
}

Waveform makeEffect(const Studio& studio, const Path& source, const std::string& text) {
    Waveform sound =
        source.extension() == ".abc" ? studio.perform(text).sound : studio.synthesize(text);
    sound.trim();
    amplifyWithoutClipping(sound, EffectLevel - sound.loudestLevel(MomentSeconds));
    return sound;
}

struct SoundFolder {
    const char* sources;
    Waveform (*make)(const Studio& studio, const Path& source, const std::string& text);
};

constexpr SoundFolder SoundFolders[] = {{"sound/tunes", makeTune}, {"sound/effects", makeEffect}};

Recipe planSound(const Path& source, const SoundFolder& folder) {
    // For jump.wav.sox the stem is jump.wav: its own extension picks the encoder, and the whole of
    // it names the product.
    const Path name = source.stem();
    const bool isMp3 = name.extension() == ".mp3";
    if (!isMp3 && name.extension() != ".wav") {
        fail("a sound is named NAME.mp3 or NAME.wav, and then .abc or .sox");
    }
    const std::string text = readFile(source);
    return {SoundRevision + text, [=] {
                const Studio studio;
                const Waveform sound = folder.make(studio, source, text);
                return Products{{ProductFolder / name,
                                 isMp3 ? studio.encodeMp3(sound) : studio.encodeWav(sound)}};
            }};
}

} // namespace

std::vector<Job> soundJobs(const Sources& sources) {
    std::vector<Job> jobs;
    for (const SoundFolder& folder : SoundFolders) {
        for (const Path& source : findFiles(sources.root / folder.sources, "")) {
            // `folder` refers to an element of the static table, so the reference still holds
            // after this function returns.
            jobs.push_back({source, [source, &folder] { return planSound(source, folder); }});
        }
    }
    return jobs;
}

} // namespace bake
