/*
 * Passes analytics calls by name to the Java plug-in, with the arguments packed in the order its
 * methods take them. Trackers are set up first, since later hits go to an enabled one. Sending can
 * be asked for directly or at intervals. Events and timings are also written to the debug log,
 * before the call.
 */
#include "services/plugins/GoogleProtocolAnalytics.h"

#include "engine/core/Log.h"
#include "support/QOToString.h"

namespace kelvaro::plugin::analytics {

constexpr const char* LogTag = "GoogleProtocolAnalytics";

void GoogleProtocolAnalytics::configureTracker(const std::string& trackerId) {
    // The name is looked up at run time, so a misspelling here is not caught by the compiler.
    call("configureTracker", {trackerId});
}

void GoogleProtocolAnalytics::createTracker(const std::string& trackerId) {
    // A tracker made this way gets hits only after enableTracker; configureTracker does both.
    call("createTracker", {trackerId});
}

void GoogleProtocolAnalytics::enableTracker(const std::string& trackerId) {
    call("enableTracker", {trackerId});
}

void GoogleProtocolAnalytics::setLogLevel(GALogLevel level) {
    // Sent as the position in GALogLevel, Verbose 0 up to Error 3, so reordering the enum changes
    // what Java receives.
    call("setLogLevel", {static_cast<int>(level)});
}

void GoogleProtocolAnalytics::setDryRun(bool dryRun) {
    call("setDryRun", {dryRun});
}

void GoogleProtocolAnalytics::enableAdvertisingTracking(bool enabled) {
    call("enableAdvertisingTracking", {enabled});
}

void GoogleProtocolAnalytics::dispatchHits() {
    call("dispatchHits");
}

void GoogleProtocolAnalytics::dispatchPeriodically(int seconds) {
    call("dispatchPeriodically", {seconds});
}

void GoogleProtocolAnalytics::stopPeriodicalDispatch() {
    // So spelled in Java.
    call("stopPeriodcalDispatch");
}

void GoogleProtocolAnalytics::trackScreen(const std::string& name) {
    call("trackScreen", {name});
}

void GoogleProtocolAnalytics::trackEvent(const std::string& category, const std::string& action,
                                         const std::string& label, float value) {
    // std::to_string gives a float six decimals: a value of 3 is logged as 3.000000, while the
    // plug-in call takes the number itself.
    engine::log::debug(LogTag,
                       qo::toString("Track event: category: ", category, " - action: ", action,
                                    " - label: ", label, " - value: ", std::to_string(value)));
    call("trackEventWithCategory", {category, action, label, value});
}

void GoogleProtocolAnalytics::trackException(const std::string& description, bool fatal) {
    call("trackException", {description, fatal});
}

void GoogleProtocolAnalytics::trackTiming(const std::string& category, int interval,
                                          const std::string& name, const std::string& label) {
    engine::log::debug(LogTag, qo::toString("Track timing: category: ", category, " - interval: ",
                                            interval, " - name: ", name, " - label: ", label));
    call("trackTiming", {category, interval, name, label});
}

void GoogleProtocolAnalytics::trackSocial(const std::string& network, const std::string& action,
                                          const std::string& target) {
    // The Java name differs from this method's, as with trackEvent.
    call("trackSocialWithNetwork", {network, action, target});
}

} // namespace kelvaro::plugin::analytics
