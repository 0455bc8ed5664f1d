#pragma once

#include "plugins/Protocols.h"

namespace kelvaro::plugin::analytics {

enum class GALogLevel { Verbose, Info, Warning, Error };

/// The functions of the Java plug-in `AnalyticsGoogle`. A hit goes to the tracker last enabled.
class GoogleProtocolAnalytics : public plugins::AnalyticsProtocol {
public:
    using AnalyticsProtocol::AnalyticsProtocol;

    /// Creates the tracker and enables it.
    void configureTracker(const std::string& trackerId);
    void createTracker(const std::string& trackerId);
    void enableTracker(const std::string& trackerId);

    void setLogLevel(GALogLevel level);
    /// In a dry run hits are logged but never sent.
    void setDryRun(bool dryRun);
    void enableAdvertisingTracking(bool enabled);

    void dispatchHits();
    void dispatchPeriodically(int seconds);
    void stopPeriodicalDispatch();

    void trackScreen(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value);
    void trackException(const std::string& description, bool fatal);
    void trackTiming(const std::string& category, int interval, const std::string& name,
                     const std::string& label);
    void trackSocial(const std::string& network, const std::string& action,
                     const std::string& target);
};

} // namespace kelvaro::plugin::analytics
