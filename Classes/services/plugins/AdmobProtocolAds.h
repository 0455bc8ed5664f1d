#pragma once

#include "plugins/Protocols.h"

namespace kelvaro::plugin::ads {

/// The functions of the Java plug-in `AdsAdmob`.
class AdmobProtocolAds : public plugins::AdsProtocol {
public:
    /// The plug-in's text for a kind of ad.
    class AdType {
    public:
        static const AdType Banner;
        static const AdType Interstitial;

        explicit AdType(std::string text) : text_(std::move(text)) {}
        operator const std::string&() const { return text_; }

    private:
        std::string text_;
    };

    /// The plug-in's text for a size of banner.
    class AdSize {
    public:
        static const AdSize Banner;
        static const AdSize LargeBanner;
        static const AdSize MediumRectangle;
        static const AdSize FullBanner;
        static const AdSize Leaderboard;
        static const AdSize Skyscraper;
        static const AdSize SmartBanner;

        explicit AdSize(std::string text) : text_(std::move(text)) {}
        operator const std::string&() const { return text_; }

    private:
        std::string text_;
    };

    static constexpr const char* AdIdKey = "AdmobID";
    static constexpr const char* AdTypeKey = "AdmobType";
    static constexpr const char* AdSizeKey = "AdmobSizeEnum";

    /// The result code of an interstitial that was shown and has been closed.
    static constexpr int InterstitialClosed = 23;

    using AdsProtocol::AdsProtocol;

    /// Sets the unit of the calls that follow.
    void configureAds(const std::string& unit);
    void addTestDevice(const std::string& deviceId);

    void showBannerAd(const std::string& unit, const AdSize& size, int position);
    void hideBannerAd();
    void slideBannerUp();
    void slideBannerDown();
    int getBannerWidthInPixel() const;
    int getBannerHeightInPixel() const;

    void loadInterstitial();
    bool hasInterstitial() const;
    void showInterstitialAd(const std::string& unit);
    /// The callback replaces any earlier one and stays for later results.
    void showInterstitialAd(const std::string& unit, ResultCallback callback);

    void loadRewardedAd(const std::string& unit);
    bool hasRewardedAd() const;
    void showRewardedAd();

    void initializeMediationAd();
    void configMediationAdColony(const plugins::StringMap& settings);
    void configMediationAdUnity(const plugins::StringMap& settings);
    void configMediationAdVungle(const plugins::StringMap& settings);
};

} // namespace kelvaro::plugin::ads
