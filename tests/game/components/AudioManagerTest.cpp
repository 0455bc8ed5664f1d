/*
 * Drives the music and effects through the singleton manager and reads the outcome back from the
 * audio engine: its volumes, its current track and the list of sounds it was asked for. Time
 * passes just when a test calls advance, so a fade can be looked at halfway.
 */
#include "components/AudioManager.h"

#include "components/AudioDelegate.h"
#include "components/records/Episode.h"
#include "engine/audio/Audio.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        show(engine::Node::create());
    }

    AudioManager* manager = AudioManager::getInstance();
    engine::Audio& audio = engine::Audio::instance();
};

TEST_F(AudioManagerTest, TheSameMusicKeepsPlayingAndEndsAFade) {
    manager->setCurrentBgm(BgmInfo::Home);
    manager->fadeOutBgm(1);
    // Full music volume is 0.5 here, so halfway through a one-second fade it stands near 0.25.
    advance(0.5F);
    EXPECT_NEAR(audio.musicVolume(), 0.25F, 0.02F);

    // Choosing the track that is already current ends the fade and brings the volume back, without
    // starting the file again: the list below has the menu song once.
    manager->setCurrentBgm(BgmInfo::Home);
    advance(1);
    EXPECT_EQ(audio.musicVolume(), 0.5F);
    manager->setCurrentBgm(BgmInfo::Winter);
    EXPECT_THAT(takeSounds(), ElementsAre("music menu-song.mp3", "music winter.mp3"));
}

TEST_F(AudioManagerTest, MusicThatIsSwitchedOnPlaysWhatBecameCurrentMeanwhile) {
    manager->setCurrentBgm(BgmInfo::Home);
    manager->toggleMusic();
    advance(1.1F);
    manager->setCurrentBgm(BgmInfo::Home);
    EXPECT_EQ(audio.musicVolume(), 0);
    // While music is off, a new choice is remembered but nothing plays, until the switch starts
    // the remembered track.
    manager->setCurrentBgm(BgmInfo::Spring);
    EXPECT_EQ(audio.currentMusic(), "");

    manager->toggleMusic();
    EXPECT_EQ(audio.currentMusic(), "spring.mp3");
    EXPECT_EQ(audio.musicVolume(), 0.5F);
}

TEST_F(AudioManagerTest, TheSoundButtonClicksOnlyWhileSoundIsOn) {
    AudioDelegate dialog;
    // The first press switches sound off, yet its own click is still heard; the Win effect that
    // follows is not.
    dialog.pressedSound();
    manager->playSfx(SfxInfo::Win);
    EXPECT_THAT(takeSounds(), ElementsAre("effect button-click.wav"));
    advance(0.6F);
    EXPECT_EQ(audio.effectsVolume(), 0);

    dialog.pressedSound();
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_EQ(audio.effectsVolume(), 1);
}

} // namespace
