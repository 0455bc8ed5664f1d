#pragma once

#include "plugins/JavaObject.h"

#include <functional>

namespace plugins {

/// The native half of a plug-in. It owns the other half, an instance of the Java class of the same
/// name in the package `com.kelvaro.plugins`.
class Protocol {
public:
    explicit Protocol(const std::string& pluginName);
    virtual ~Protocol() = default;

    bool isLoaded() const { return !java_.isEmpty(); }

    /// Calls a function of the Java half; see `JavaObject::call`.
    template <class Result = void>
    Result call(const char* function, Parameters parameters = {}) const {
        return java_.call<Result>(function, parameters);
    }

private:
    JavaObject java_;
};

class AnalyticsProtocol : public Protocol {
public:
    using Protocol::Protocol;

    /// Whether an exception that ends a Java thread is reported as a hit.
    void setCaptureUncaughtException(bool captures);
};

/// What the maps hold, and what the result codes mean, is up to each plug-in.
class AdsProtocol : public Protocol {
public:
    using ResultCallback = std::function<void(int code, const std::string& message)>;

    static constexpr int CenterPosition = 0;

    using Protocol::Protocol;

    void configureDeveloperInfo(const StringMap& info);
    void showAds(const StringMap& info, int position = CenterPosition);
    void hideAds(const StringMap& info);

    /// The callback hears every later result, on the engine thread.
    void setResultCallback(ResultCallback callback) { resultCallback_ = std::move(callback); }
    void deliverResult(int code, const std::string& message) const;

private:
    ResultCallback resultCallback_;
};

/// The app around the library.
class PlatformProtocol : public Protocol {
public:
    PlatformProtocol();

    double versionCode() const;
    void finishActivity() const;
};

} // namespace plugins
