#pragma once

#include <string>
#include <vector>

namespace kelvaro::plugin::analytics {
class GoogleProtocolAnalytics;
}

namespace kq {

/// Sends screens, events and timings to each of the game's trackers, with the game's prefix before
/// the screen name or category. Buttons use the short form in "common/Click.h".
class GoogleAnalyticsWrapper {
public:
    static constexpr int NoValue = -1;

    static GoogleAnalyticsWrapper* getInstance();

    void addEventTracker(const std::string& trackerId);

    void trackScreen(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, int value = NoValue);
    void trackUserTiming(const std::string& category, const std::string& name,
                         const std::string& label, int interval);

private:
    GoogleAnalyticsWrapper();

    std::vector<std::string> trackerIds_;
    kelvaro::plugin::analytics::GoogleProtocolAnalytics* plugin_;
};

} // namespace kq
