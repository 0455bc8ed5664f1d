/*
 * Turns typed ad calls into the string maps and named calls that the Java plug-in understands.
 * Banners and interstitials share one configured unit: it is set first, then a map naming the kind
 * of ad is shown. Rewarded ads go their own way, with the unit given at load time. The mediation
 * methods pass their settings straight through.
 */
#include "services/plugins/AdmobProtocolAds.h"

namespace kelvaro::plugin::ads {

using AdType = AdmobProtocolAds::AdType;
using AdSize = AdmobProtocolAds::AdSize;

// These texts go to the plug-in as they stand, so they must keep the values it expects.
// MediumRectangle, for one, is sent as 2 under AdSizeKey.
const AdType AdType::Banner("1");
const AdType AdType::Interstitial("2");

const AdSize AdSize::Banner("0");
const AdSize AdSize::LargeBanner("1");
const AdSize AdSize::MediumRectangle("2");
const AdSize AdSize::FullBanner("3");
const AdSize AdSize::Leaderboard("4");
const AdSize AdSize::Skyscraper("5");
const AdSize AdSize::SmartBanner("6");

void AdmobProtocolAds::configureAds(const std::string& unit) {
    configureDeveloperInfo({{AdIdKey, unit}});
}

void AdmobProtocolAds::addTestDevice(const std::string& deviceId) {
    call("addTestDevice", {deviceId});
}

void AdmobProtocolAds::showBannerAd(const std::string& unit, const AdSize& size, int position) {
    // The map below has no entry for the unit, so it has to be configured first.
    configureAds(unit);
    showAds({{AdTypeKey, AdType::Banner}, {AdSizeKey, size}}, position);
}

void AdmobProtocolAds::hideBannerAd() {
    hideAds({{AdTypeKey, AdType::Banner}});
}

void AdmobProtocolAds::slideBannerUp() {
    call("slideBannerUp");
}

void AdmobProtocolAds::slideBannerDown() {
    call("slideBannerDown");
}

int AdmobProtocolAds::getBannerWidthInPixel() const {
    return call<int>("getBannerWidthInPixel");
}

int AdmobProtocolAds::getBannerHeightInPixel() const {
    return call<int>("getBannerHeightInPixel");
}

void AdmobProtocolAds::loadInterstitial() {
    // Works on the unit last given to configureAds, so that call comes first.
    call("loadInterstitial");
}

bool AdmobProtocolAds::hasInterstitial() const {
    return call<bool>("hasInterstitial");
}

void AdmobProtocolAds::showInterstitialAd(const std::string& unit) {
    configureAds(unit);
    showAds({{AdTypeKey, AdType::Interstitial}});
}

void AdmobProtocolAds::showInterstitialAd(const std::string& unit, ResultCallback callback) {
    showInterstitialAd(unit);
    setResultCallback(std::move(callback));
}

void AdmobProtocolAds::loadRewardedAd(const std::string& unit) {
    // The unit goes with the call itself, not through configureAds.
    call("loadRewardedAd", {unit});
}

bool AdmobProtocolAds::hasRewardedAd() const {
    return call<bool>("hasRewardedAd");
}

void AdmobProtocolAds::showRewardedAd() {
    call("showRewardedAd");
}

void AdmobProtocolAds::initializeMediationAd() {
    call("initializeMediationAd");
}

void AdmobProtocolAds::configMediationAdColony(const plugins::StringMap& settings) {
    // The braces make the whole map one argument.
    call("configMediationAdColony", {settings});
}

void AdmobProtocolAds::configMediationAdUnity(const plugins::StringMap& settings) {
    call("configMediationAdUnity", {settings});
}

void AdmobProtocolAds::configMediationAdVungle(const plugins::StringMap& settings) {
    call("configMediationAdVungle", {settings});
}

} // namespace kelvaro::plugin::ads
