#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kelvaro::plugin::ads {
class AdmobProtocolAds;
}

namespace kq {

/// Interstitials and the banner. Without a unit, each call uses the one from the settings.
class AdMobWrapper {
public:
    /// Gets the plug-in's message once the interstitial has been closed.
    using Callback = std::function<void(const std::string& message)>;

    static AdMobWrapper* getInstance();

    /// The least number of seconds between two interstitials.
    void setDuration(float seconds) { interval_ = seconds; }

    void loadInterstitialAd(const std::string& unit);

    /// Does nothing, and never calls back, when the last request was too recent.
    void showInterstitialAd(Callback callback = {});
    void showInterstitialAd(const std::string& unit, Callback callback);

    void showBannerAd();
    void showBannerAd(const std::string& unit);
    void hideBannerAd();

private:
    AdMobWrapper();

    float interval_ = 60;
    /// In seconds since 1970.
    std::optional<std::int64_t> lastShown_;
    kelvaro::plugin::ads::AdmobProtocolAds* plugin_;
};

} // namespace kq
