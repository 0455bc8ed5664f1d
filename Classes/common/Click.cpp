#include "common/Click.h"

#include "components/AudioManager.h"

void click() {
    AudioManager::getInstance()->playSfx(SfxInfo::ButtonClick);
}

void click(std::string_view /*screen*/, std::string_view /*label*/) {
    // PENDING(GoogleAnalyticsWrapper): trackEvent(screen, "Click", label, -1);
    click();
}
