#pragma once

#include <memory>
#include <string>

namespace engine {

/// One looping tune and any number of effects, from mp3 or wav files found through the search
/// paths. Engine thread only.
///
/// Without a sound card everything works but is silent. A missing or malformed file is logged once
/// and then stays silent. Whatever starts to play is named in the debug log under the tag "audio",
/// as "music <file>" or "effect <file>".
class Audio {
public:
    static Audio& instance();

    void preloadMusic(const std::string& fileName);

    /// Replaces the current tune and loops the new one from its beginning.
    void playMusic(const std::string& fileName);
    void stopMusic();
    void rewindMusic();

    /// The file name given to `playMusic`; empty when no tune is playing or paused.
    const std::string& currentMusic() const { return currentMusic_; }

    void preloadEffect(const std::string& fileName);
    void playEffect(const std::string& fileName);
    void stopEffects();

    /// Holds the tune and every playing effect where they are, until `resume`.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// Volumes run from 0 to 1 and apply to what is already playing, too.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    class Mixer;

    Audio();

    std::unique_ptr<Mixer> mixer_;
    std::string currentMusic_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool paused_ = false;
};

} // namespace engine
