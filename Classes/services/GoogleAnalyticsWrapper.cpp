/*
 * Sends each screen, event and timing to all configured trackers through one plugin. The
 * constructor loads the plugin and configures the trackers listed in the settings. The plugin's
 * track calls name no tracker, so each loop enables one just before sending.
 */
#include "services/GoogleAnalyticsWrapper.h"

#include "GameSettings.h"
#include "services/plugins/GoogleProtocolAnalytics.h"
#include "services/plugins/PluginProvider.h"

namespace kq {

namespace {

// The trailing space is part of the prefix: a screen "Map" is sent as "[VNOA] Map".
constexpr const char* Prefix = "[VNOA] ";
constexpr int DispatchSeconds = 120;

} // namespace

GoogleAnalyticsWrapper* GoogleAnalyticsWrapper::getInstance() {
    static auto* const instance = new GoogleAnalyticsWrapper;
    return instance;
}

GoogleAnalyticsWrapper::GoogleAnalyticsWrapper()
    : plugin_(PluginProvider::loadGoogleProtocolAnalytics()) {
    // With no trackers in the settings, the track methods loop over nothing and send nothing.
    for (const std::string& trackerId : GameSettings::get().analyticsTrackers) {
        addEventTracker(trackerId);
    }
    plugin_->setLogLevel(kelvaro::plugin::analytics::GALogLevel::Warning);
    plugin_->setDryRun(false);
    plugin_->setCaptureUncaughtException(true);
    plugin_->dispatchPeriodically(DispatchSeconds);
}

// Duplicates are not filtered: an identifier added twice stands in the list twice, and the loops
// send to it twice.
void GoogleAnalyticsWrapper::addEventTracker(const std::string& trackerId) {
    plugin_->configureTracker(trackerId);
    trackerIds_.push_back(trackerId);
}

void GoogleAnalyticsWrapper::trackScreen(const std::string& name) {
    for (const std::string& trackerId : trackerIds_) {
        plugin_->enableTracker(trackerId);
        plugin_->trackScreen(Prefix + name);
    }
}

void GoogleAnalyticsWrapper::trackEvent(const std::string& category, const std::string& action,
                                        const std::string& label, int value) {
    for (const std::string& trackerId : trackerIds_) {
        plugin_->enableTracker(trackerId);
        // An omitted value is passed on as -1.0, not left out.
        plugin_->trackEvent(Prefix + category, action, label, static_cast<float>(value));
    }
}

void GoogleAnalyticsWrapper::trackUserTiming(const std::string& category, const std::string& name,
                                             const std::string& label, int interval) {
    for (const std::string& trackerId : trackerIds_) {
        plugin_->enableTracker(trackerId);
        // The plugin takes the interval before the name.
        plugin_->trackTiming(Prefix + category, interval, name, label);
    }
}

} // namespace kq
