#include "components/AudioDelegate.h"

#include "components/AudioManager.h"

namespace {

void announceToggle([[maybe_unused]] const char* label) {
    // PENDING(GoogleAnalyticsWrapper):
    // kq::GoogleAnalyticsWrapper::getInstance()->trackEvent("Audio", "Toggle", label, -1); and drop
    // [[maybe_unused]]
    AudioManager::getInstance()->playSfx(SfxInfo::ButtonClick);
}

} // namespace

void AudioDelegate::pressedSound() {
    announceToggle("Sound");
    AudioManager::getInstance()->toggleSound();
    updateSoundIcon();
}

void AudioDelegate::pressedMusic() {
    announceToggle("Music");
    AudioManager::getInstance()->toggleMusic();
    updateMusicIcon();
}
