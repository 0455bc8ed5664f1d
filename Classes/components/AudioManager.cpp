/*
 * Plays music and effects as two channels, each with a stored on/off switch and a volume that can
 * fade. The play methods check the switch and restore full volume before they start anything, so
 * an earlier fade-out cannot leave new sound silent. The fades end in one helper, which uses a
 * separate node per channel to keep the two from cancelling each other. The current tune is
 * remembered by address, even while music is off, so that switching it on can start it.
 */
#include "components/AudioManager.h"

#include "components/PreferenceKeys.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

#include <limits>

using engine::Audio;

namespace {

constexpr float FullBgmVolume = 0.5F;
constexpr float FullSfxVolume = 1.0F;
constexpr float BgmSwitchOffDuration = 1.0F;
constexpr float SfxSwitchOffDuration = 0.5F;
constexpr float AtOnce = 0;

void fade(engine::Node* fader, float from, float to, float seconds,
          void (Audio::*setVolume)(float)) {
    const auto apply = [setVolume](float volume) { (Audio::instance().*setVolume)(volume); };
    // Ends the channel's earlier fade first, as two tweens would otherwise both keep setting the
    // volume.
    fader->stopAllActions();
    // A zero duration takes effect before the call returns, which playSfx() and playBgm() need
    // when they start a sound right after.
    if (seconds < std::numeric_limits<float>::epsilon()) {
        apply(to);
    } else {
        engine::Director::instance().actions().runDetached(
            engine::actions::tween(seconds, from, to, apply), fader);
    }
}

} // namespace

AudioManager* AudioManager::getInstance() {
    static auto* const manager = new AudioManager;
    return manager;
}

AudioManager::AudioManager()
    : bgmFader_(engine::Node::create()), sfxFader_(engine::Node::create()) {
    fadeInBgm(AtOnce);
    fadeInSfx(AtOnce);
}

AudioManager::~AudioManager() = default;

bool AudioManager::isSoundEnabled() const {
    return preferences::key::SoundEnabled.get();
}

bool AudioManager::isMusicEnabled() const {
    return preferences::key::MusicEnabled.get();
}

void AudioManager::toggleSound() {
    const bool wasOn = isSoundEnabled();
    preferences::key::SoundEnabled.set(!wasOn);
    if (wasOn) {
        fadeOutSfx(SfxSwitchOffDuration);
    } else {
        // Fading out only lowers the volume, so effects may still be running silently. They are
        // stopped before the volume returns, or their remainder would be heard.
        stopAllSfx();
        fadeInSfx(AtOnce);
    }
}

void AudioManager::toggleMusic() {
    const bool wasOn = isMusicEnabled();
    preferences::key::MusicEnabled.set(!wasOn);
    if (wasOn) {
        fadeOutBgm(BgmSwitchOffDuration);
    } else {
        Audio::instance().rewindMusic();
        // playBgm() looks at the switch, so this works only because the preference was set above.
        playBgm(*currentBgm_);
    }
}

void AudioManager::setCurrentBgm(const BgmInfo& music) {
    if (&music != currentBgm_) {
        stopBgm();
        playBgm(music);
        // Set last, because stopBgm() resets it to None. It is set with music off too, for
        // toggleMusic() to pick up.
        currentBgm_ = &music;
    } else if (isMusicEnabled()) {
        fadeInBgm(AtOnce);
    }
}

void AudioManager::playBgm(const BgmInfo& music) {
    if (isMusicEnabled()) {
        fadeInBgm(AtOnce);
        Audio::instance().playMusic(music.getFileName());
    }
}

void AudioManager::stopBgm() {
    Audio::instance().stopMusic();
    currentBgm_ = &BgmInfo::None;
}

void AudioManager::playSfx(const SfxInfo& effect) {
    if (isSoundEnabled()) {
        fadeInSfx(AtOnce);
        Audio::instance().playEffect(effect.getFileName());
    }
}

void AudioManager::stopAllSfx() {
    Audio::instance().stopEffects();
}

void AudioManager::fadeOutBgm(float seconds) {
    fadeBgmTo(0, seconds);
}

void AudioManager::fadeInBgm(float seconds) {
    fadeBgmTo(FullBgmVolume, seconds);
}

void AudioManager::fadeOutSfx(float seconds) {
    fadeSfxTo(0, seconds);
}

void AudioManager::fadeInSfx(float seconds) {
    fadeSfxTo(FullSfxVolume, seconds);
}

void AudioManager::preload(const AudioInfo& sound) {
    if (sound.getMask() == BgmInfo::Mask) {
        Audio::instance().preloadMusic(sound.getFileName());
    } else if (sound.getMask() == SfxInfo::Mask) {
        Audio::instance().preloadEffect(sound.getFileName());
    }
}

void AudioManager::fadeBgmTo(float volume, float seconds) {
    // Starting from the volume of the moment lets a fade that interrupts another continue without
    // a jump.
    fade(bgmFader_, Audio::instance().musicVolume(), volume, seconds, &Audio::setMusicVolume);
}

void AudioManager::fadeSfxTo(float volume, float seconds) {
    fade(sfxFader_, Audio::instance().effectsVolume(), volume, seconds, &Audio::setEffectsVolume);
}
