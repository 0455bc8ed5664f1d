/*
 * Gives button presses their sound and their analytics event, apart or together, so that handlers
 * need neither service directly.
 */
#include "common/Click.h"

#include "components/AudioManager.h"
#include "services/GoogleAnalyticsWrapper.h"

void click() {
    AudioManager::getInstance()->playSfx(SfxInfo::ButtonClick);
}

void trackScreen(std::string_view screen) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen(std::string(screen));
}

void trackClick(std::string_view screen, std::string_view label) {
    // The screen serves as the event's category, "Click" as its action and the button as its
    // label.
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent(std::string(screen), "Click",
                                                          std::string(label));
}

void click(std::string_view screen, std::string_view label) {
    trackClick(screen, label);
    click();
}
