/*
 * Plays sound through SDL_mixer, with one music stream and a fixed set of effect channels. `Mixer`
 * opens the device and caches what it loads by file name, and `Audio` adds the state that the
 * mixer is not asked for: the current tune, the volumes and the pause. That pause flag also
 * governs sounds requested while it is set.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr const char* LogTag = "audio";
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// At 44100 samples a second, a buffer lasts about 23 ms; a larger one would delay effects more.
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 24;
// For playing, -1 picks a free channel; for halting, pausing, resuming and volume, it means all
// channels.
constexpr int AnyChannel = -1;
constexpr int Forever = -1;

int mixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's whole steps from 0 to 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) {
        // Undoes the first step, so that a second attempt with another driver initialises the
        // subsystem afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

/// Closes the file itself, because the mixer forgets to when the file is too short to be a sound.
Mix_Chunk* loadEffect(const char* path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"),
                                                                  SDL_RWclose);
    // `freesrc` is 0 because the smart pointer closes the file; 1 would risk closing it twice. The
    // sound is decoded in full before that.
    return file ? Mix_LoadWAV_RW(file.get(), /*freesrc=*/0) : nullptr;
}

} // namespace

/// The sound device and the loaded sounds, which it keeps for the life of the process.
class Audio::Mixer {
public:
    Mixer() : open_(openDevice()) {
        if (!open_) {
            log::warning(LogTag, std::string("Playing without sound: ") + SDL_GetError());
            // Has to be set before the next attempt, since SDL picks the driver on initialisation.
            // The override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            open_ = openDevice();
        }
        if (open_) {
            Mix_AllocateChannels(EffectChannels);
        }
    }

    /// Tunes are decoded while they play; effects are decoded whole. Null on failure.
    Mix_Music* music(const std::string& fileName) { return load(music_, fileName, Mix_LoadMUS); }
    Mix_Chunk* effect(const std::string& fileName) { return load(effects_, fileName, loadEffect); }

private:
    template <class Sound>
    Sound* load(std::map<std::string, Sound*>& sounds, const std::string& fileName,
                Sound* (*loadFile)(const char*)) {
        // The null entry goes in before loading, so a file that fails is remembered: later
        // requests find the null and neither search nor log again.
        const auto [entry, isNew] = sounds.try_emplace(fileName, nullptr);
        if (isNew && open_) {
            const std::string path = FileSystem::instance().resolve(fileName);
            // An empty path means that the file was not found, and the log then gives that reason
            // instead of SDL's last error.
            entry->second = path.empty() ? nullptr : loadFile(path.c_str());
            if (!entry->second) {
                const char* reason = path.empty() ? "no such file" : SDL_GetError();
                log::error(LogTag, "Cannot load " + fileName + ": " + reason);
            }
        }
        return entry->second;
    }

    bool open_;
    // Raw pointers that are never freed, so a sound handed out stays valid while it plays.
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
};

Audio& Audio::instance() {
    // Never destroyed: the sound thread may outlive the static objects.
    static auto* const audio = new Audio;
    return *audio;
}

Audio::Audio() : mixer_(std::make_unique<Mixer>()) {}

void Audio::preloadMusic(const std::string& fileName) {
    mixer_->music(fileName);
}

void Audio::playMusic(const std::string& fileName) {
    stopMusic();
    Mix_Music* music = mixer_->music(fileName);
    if (music && Mix_PlayMusic(music, Forever) == 0) {
        // Set only once the tune plays, so after a failed load the name stays empty.
        currentMusic_ = fileName;
        log::debug(LogTag, "music " + fileName);
        if (paused_) {
            // A tune begun during a pause is held at once, and `resume` then lets it play.
            Mix_PauseMusic();
        }
    }
}

void Audio::stopMusic() {
    Mix_HaltMusic();
    currentMusic_.clear();
}

void Audio::rewindMusic() {
    Mix_RewindMusic();
}

void Audio::preloadEffect(const std::string& fileName) {
    mixer_->effect(fileName);
}

void Audio::playEffect(const std::string& fileName) {
    Mix_Chunk* effect = mixer_->effect(fileName);
    // During a pause the effect is still loaded but is dropped, not kept for `resume`.
    if (effect && !paused_) {
        // With every channel busy the effect is dropped; nobody could tell it from the rest.
        Mix_PlayChannel(AnyChannel, effect, 0);
        log::debug(LogTag, "effect " + fileName);
    }
}

void Audio::stopEffects() {
    Mix_HaltChannel(AnyChannel);
}

void Audio::pause() {
    paused_ = true;
    Mix_PauseMusic();
    Mix_Pause(AnyChannel);
}

void Audio::resume() {
    paused_ = false;
    Mix_ResumeMusic();
    Mix_Resume(AnyChannel);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0F, 1.0F);
    // Sets the channels that exist now, which works because the constructor has already allocated
    // them all.
    Mix_Volume(AnyChannel, mixerVolume(effectsVolume_));
}

} // namespace engine
