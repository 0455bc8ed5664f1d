/*
 * Checks baked sounds by decoding them with SDL_mixer and measuring the samples. The first test
 * bakes a tiny tune of its own, while the other two read finished sounds from the build folder,
 * which must already be there. Levels are in decibels relative to a sample value of 1, so quieter
 * sounds are more negative. The fixture opens the audio device before anything is decoded, because
 * decode relies on the device's sample format.
 */
#include "BakeTest.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace bake {
namespace {

constexpr int Rate = 44100;

using Samples = std::span<const float>;

// Rounds to the nearest whole sample: 0.05 s gives 2205 and 4 s gives 176400.
std::size_t count(double seconds) {
    return std::lround(seconds * Rate);
}

// The mean power: a steady 0.1 has the mean square 0.01 and so the level -20. Pure silence gives
// minus infinity, which lies below each limit used here.
double level(Samples samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / samples.size());
}

// Takes the larger swing of either sign, so 0.5 and -0.5 both give about -6. The samples must not
// be empty, because minmax needs at least one.
double peakLevel(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

// Slides a window of 2205 samples forward by 551 at a time, so a short burst is not split between
// two windows. Starting from the level of the whole gives a result even for a sound shorter than
// one window.
double loudestMoment(Samples samples) {
    const std::size_t moment = count(0.05);
    double loudest = level(samples);
    for (std::size_t start = 0; start + moment <= samples.size(); start += moment / 4) {
        loudest = std::max(loudest, level(samples.subspan(start, moment)));
    }
    return loudest;
}

/// Drops what lies below about 100 Hz, which small speakers cannot play.
std::vector<float> audiblePart(std::vector<float> samples) {
    // The cutoff is Follow * Rate / 2π, here 0.015 * 44100 / 6.28 or about 105 Hz, so the factor
    // depends on the rate.
    constexpr float Follow = 0.015F;
    float rumble = 0;
    for (float& sample : samples) {
        rumble += (sample - rumble) * Follow;
        sample -= rumble;
    }
    return samples;
}

/// Listens through the decoder that the game plays with.
class SoundsTest : public BakeTest {
protected:
    // The final 0 allows no change of format, so chunks are converted to interleaved stereo floats
    // at Rate, whatever their files hold.
    SoundsTest() { EXPECT_EQ(Mix_OpenAudioDevice(Rate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0); }
    ~SoundsTest() override { Mix_CloseAudio(); }

    /// The left channel.
    static std::vector<float> decode(const Path& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                         Mix_FreeChunk);
        if (!chunk) {
            fail("cannot decode " + file.string());
        }
        // A frame is two floats, or 8 bytes: 1411200 bytes give 176400 samples, which is 4 s.
        std::vector<float> samples(chunk->alen / sizeof(float) / 2);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            samples[index] = reinterpret_cast<const float*>(chunk->abuf)[index * 2];
        }
        return samples;
    }

    const Path gameSounds_ = support::buildFolder() / "assets/Resources-main/sound";
};

TEST_F(SoundsTest, LoopLastsExactlyItsBarsAndRingsOnIntoItsBeginning) {
    // Two bars of three beats at 90 beats a minute last 4 s. The only note falls on the last beat,
    // so sound in the first 50 ms must be its ringing, carried over from the end.
    write("sound/tunes/bell.mp3.abc",
          "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 14\nzzz|zzc/z/|\n");
    bakeCleanly();
    const std::vector<float> loop = decode(output_ / "Resources-main/sound/bell.mp3");
    EXPECT_EQ(loop.size(), count(4));
    EXPECT_GT(level(Samples(loop).first(count(0.05))), -40);
}

TEST_F(SoundsTest, TunesAreLongEvenAndSeamless) {
    for (const std::string name : {"menu-song", "spring", "autumn", "winter", "summer"}) {
        SCOPED_TRACE(name);
        const std::vector<float> tune = decode(gameSounds_ / (name + ".mp3"));
        EXPECT_GE(tune.size(), count(30));
        EXPECT_NEAR(level(tune), -20, 1.5);
        EXPECT_LT(peakLevel(tune), -1);
        EXPECT_GT(level(Samples(tune).first(count(0.01))), -50) << "a gap at the seam";
        EXPECT_GT(level(Samples(tune).last(count(0.01))), -50) << "a gap at the seam";
        EXPECT_NEAR(tune.front(), tune.back(), 0.02) << "a click at the seam";
    }
}

TEST_F(SoundsTest, EffectsArePromptEvenAndUnclipped) {
    for (const char* name :
         {"button-click.wav", "break-wood.wav",   "wrong.wav",       "get-bubble.wav",
          "bust-bubble.mp3",  "get-food.wav",     "get-switch.wav",  "burn.wav",
          "ice-break.mp3",    "bounce.wav",       "hole.mp3",        "get-star-01.wav",
          "get-star-02.wav",  "get-star-03.wav",  "win.mp3",         "failed.wav",
          "bear-touch.mp3",   "monkey-touch.mp3", "water-touch.mp3", "tree-impack-1.mp3",
          "tree-impack-2.mp3"}) {
        SCOPED_TRACE(name);
        const std::vector<float> effect = decode(gameSounds_ / name);
        EXPECT_LT(effect.size(), count(4));
        // The bass is taken out first, so that an effect cannot reach its loudness through rumble
        // that small speakers lose.
        EXPECT_NEAR(loudestMoment(audiblePart(effect)), -17, 2.5);
        EXPECT_LT(peakLevel(effect), -1);
        EXPECT_GT(peakLevel(Samples(effect).first(count(0.005))), -50) << "silence in front";
        EXPECT_LT(peakLevel(Samples(effect).last(count(0.001))), -50) << "cut off";
    }
}

} // namespace
} // namespace bake
