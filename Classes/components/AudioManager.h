#pragma once

#include "components/records/AudioInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

/// The one player of music and effects, with the player's two switches. Engine thread only.
class AudioManager {
public:
    static AudioManager* getInstance();

    bool isSoundEnabled() const;
    bool isMusicEnabled() const;

    /// Switching off fades the channel out. Music that is switched on starts from its beginning.
    void toggleSound();
    void toggleMusic();

    /// Makes the record the current music. The same record again keeps playing, at full volume.
    void setCurrentBgm(const BgmInfo& music);

    /// `BgmInfo::None` when there is none.
    const BgmInfo& getCurrentBgm() const { return *currentBgm_; }

    /// Loops the tune when music is on, without making it the current one.
    void playBgm(const BgmInfo& music);
    void stopBgm();

    /// Plays the effect when sound is on, which also ends a fade of the effects.
    void playSfx(const SfxInfo& effect);
    void stopAllSfx();

    /// Fades do not look at the switches. Each ends the one under way on its channel.
    void fadeOutBgm(float seconds);
    void fadeInBgm(float seconds);
    void fadeOutSfx(float seconds);
    void fadeInSfx(float seconds);

    void preload(const AudioInfo& sound);

private:
    AudioManager();
    ~AudioManager();

    void fadeBgmTo(float volume, float seconds);
    void fadeSfxTo(float volume, float seconds);

    const BgmInfo* currentBgm_ = &BgmInfo::None;

    /// Never on stage; each only carries its channel's fade.
    engine::RefPtr<engine::Node> bgmFader_;
    engine::RefPtr<engine::Node> sfxFader_;
};
