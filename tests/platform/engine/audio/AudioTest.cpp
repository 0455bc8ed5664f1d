/*
 * Plays sounds and music through the shared Audio object and judges the result by the captured
 * log, since nothing can be heard in a test. Warnings are counted by a piece of their text, while
 * the debug channel lists what was played.
 */
#include "engine/audio/Audio.h"

#include "support/CapturedLog.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

using namespace std::string_literals;
using engine::Audio;
using support::capturedLog;

/// 1000 samples of 8-bit mono silence at 8 kHz.
const std::string Wave =
    "RIFF\x0c\x04\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
    "data\xe8\x03\0\0"s +
    std::string(1000, '\x80');

TEST(Audio, WorksWithoutASoundCard) {
    // SDL reads this variable when it picks a driver, so it is set before the first use of Audio
    // here.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::string path = support::writeFile("quiet.wav", Wave);
    Audio::instance().playMusic(path);
    Audio::instance().playEffect(path);

    EXPECT_EQ(capturedLog().take("without sound"), 1);
    EXPECT_THAT(capturedLog().takeDebug("audio"),
                testing::ElementsAre("music " + path, "effect " + path));
}

TEST(Audio, ABadFileIsReportedOnceAndStaysSilent) {
    // The three cases are no file, a file whose content is not sound, and a wave file that breaks
    // off inside its header.
    for (const std::string& name : {"missing.mp3"s, support::writeFile("noise.mp3", "no sound"),
                                    support::writeFile("cut.wav", Wave.substr(0, 30))}) {
        Audio::instance().preloadEffect(name);
        Audio::instance().playEffect(name);
        // Preloading and playing the effect share one line; playing the same name as music then
        // adds one of its own.
        EXPECT_EQ(capturedLog().take(name), 1);

        Audio::instance().playMusic(name);
        EXPECT_EQ(capturedLog().take(name), 1);
        EXPECT_EQ(Audio::instance().currentMusic(), "");
    }
    EXPECT_THAT(capturedLog().takeDebug("audio"), testing::IsEmpty());
}

} // namespace
