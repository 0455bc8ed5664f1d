/*
 * Turns a press into an analytics event and a click, then flips the manager's switch, and updates
 * the icon last so that it can show the new state.
 */
#include "components/AudioDelegate.h"

#include "common/Click.h"
#include "components/AudioManager.h"
#include "services/GoogleAnalyticsWrapper.h"

namespace {

void announceToggle(const char* label) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent("Audio", "Toggle", label);
    click();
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
