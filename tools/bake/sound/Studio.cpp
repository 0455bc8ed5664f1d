/*
 * Runs abc2midi, fluidsynth, SoX and LAME on files in one workbench and reads their results back.
 * A score goes from ABC to MIDI to dry sound to a room, a recipe straight through SoX, and
 * finished sound out as WAV or MP3. The files have fixed names, so a later call overwrites what an
 * earlier one left, and two calls on one Studio must not overlap.
 */
#include "sound/Studio.h"

#include "sound/Midi.h"

#include <iterator>
#include <sstream>

namespace bake {
namespace {

// The two seconds of padding come before the reverb, because SoX does not lengthen a sound for its
// echo and would cut it off.
constexpr const char* Room = "highpass 35 pad 0 2 reverb 42 55 70 100 12 -5";
/// Low enough for a full band not to clip before its level is set.
constexpr const char* SynthesizerGain = "0.3";
constexpr const char* Mp3Quality = "3";

const std::string Rate = std::to_string(Waveform::Rate);
const std::string Channels = std::to_string(Waveform::Channels);

} // namespace

Studio::Performance Studio::perform(const std::string& score) const {
    const Path abc = bench_ / "score.abc";
    const Path midi = bench_ / "score.mid";
    const Path dry = bench_ / "dry.f32";
    writeFile(abc, score);
    const std::string remarks = bench_.run({"abc2midi", abc, "-o", midi});
    for (const char* complaint : {"Error", "Warning"}) {
        // With no line break after the complaint, the second find gives npos, and substr takes the
        // rest of the text.
        if (const std::size_t start = remarks.find(complaint); start != std::string::npos) {
            fail(remarks.substr(start, remarks.find('\n', start) - start));
        }
    }
    bench_.run({"fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--load-config=/dev/null",
                "--reverb=0", "--chorus=0", "--gain", SynthesizerGain, "--sample-rate", Rate, "-o",
                "synth.dynamic-sample-loading=1", "--audio-file-type=raw",
                "--audio-file-format=float", "--fast-render", dry, HOLLO_SOUND_FONT, midi});
    // The length comes from the MIDI file, since the sound itself is longer by the padding.
    return {runSox(dry, Room), midiDuration(readFile(midi))};
}

Waveform Studio::synthesize(const std::string& recipe) const {
    Waveform sound;
    std::istringstream lines(recipe);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // Silence has no end, so anything else would fill the disk.
        if (!line.starts_with("synth 0.") && !line.starts_with("synth 1.")) {
            fail("\"" + line + "\" does not start with synth and a length below 2 seconds");
        }
        // The first line mixes into an empty sound, and a shorter line leaves the rest of a longer
        // one as it is.
        sound.mix(runSox("--null", line));
    }
    return sound;
}

std::string Studio::encodeWav(const Waveform& sound) const {
    const Path raw = bench_ / "master.f32";
    const Path wav = bench_ / "master.wav";
    writeFile(raw, sound.bytes());
    // Raw samples have no header, so rate and channels must stand before the input.
    bench_.run({"sox", "-R", "-r", Rate, "-c", Channels, raw, "-b", "16", wav});
    return readFile(wav);
}

std::string Studio::encodeMp3(const Waveform& sound) const {
    const Path wav = bench_ / "unpacked.wav";
    const Path mp3 = bench_ / "master.mp3";
    writeFile(wav, encodeWav(sound));
    bench_.run({"lame", "--quiet", "--noreplaygain", "-V", Mp3Quality, wav, mp3});
    return readFile(mp3);
}

Waveform Studio::runSox(const std::string& input, const std::string& effects) const {
    const Path output = bench_ / "output.f32";
    // With -R the noise is the same in every bake.
    std::vector<std::string> command = {"sox", "-R", "-r", Rate, "-c", Channels, input, output};
    // Words are split at white space alone, so quotes in a recipe group nothing.
    std::istringstream words(effects);
    command.insert(command.end(), std::istream_iterator<std::string>(words), {});
    if (const std::string remarks = bench_.run(command); !remarks.empty()) {
        fail("\"" + effects + "\": " + remarks);
    }
    return Waveform(readFile(output));
}

} // namespace bake
