#include "common/Click.h"

#include "components/AudioManager.h"
#include "services/GoogleAnalyticsWrapper.h"

void click() {
    AudioManager::getInstance()->playSfx(SfxInfo::ButtonClick);
}

void click(std::string_view screen, std::string_view label) {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent(std::string(screen), "Click",
                                                          std::string(label));
    click();
}
