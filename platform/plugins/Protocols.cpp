/*
 * Maps each plug-in operation to a Java function of a fixed name, which the Java class must
 * declare with matching parameter types, and hands results that come from Java to the callback.
 */
#include "plugins/Protocols.h"

namespace plugins {

// JNI wants slashes in place of the dots, and `pluginName` is the bare class name, such as
// "Platform".
Protocol::Protocol(const std::string& pluginName) : java_("com/kelvaro/plugins/" + pluginName) {}

void AnalyticsProtocol::setCaptureUncaughtException(bool captures) {
    call("setCaptureUncaughtException", {captures});
}

void AdsProtocol::configureDeveloperInfo(const StringMap& info) {
    call("configureDeveloperInfo", {info});
}

void AdsProtocol::showAds(const StringMap& info, int position) {
    call("showAds", {info, position});
}

void AdsProtocol::hideAds(const StringMap& info) {
    call("hideAds", {info});
}

void AdsProtocol::deliverResult(int code, const std::string& message) const {
    // A copy, because the callback may set its successor.
    if (const ResultCallback callback = resultCallback_) {
        callback(code, message);
    }
}

PlatformProtocol::PlatformProtocol() : Protocol("Platform") {}

double PlatformProtocol::versionCode() const {
    return call<double>("getVersionCode");
}

void PlatformProtocol::finishActivity() const {
    call("finishActivity");
}

} // namespace plugins
