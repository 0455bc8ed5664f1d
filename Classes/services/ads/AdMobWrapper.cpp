/*
 * Shows interstitials and a banner through the AdMob plug-in, with a minimum gap between
 * interstitials. The first getInstance loads the plug-in and one interstitial. Interstitial
 * requests then pass a time check, and a closing result returns to the caller.
 */
#include "services/ads/AdMobWrapper.h"

#include "GameSettings.h"
#include "services/plugins/AdmobProtocolAds.h"
#include "services/plugins/PluginProvider.h"
#include "utils/TimeUtils.h"

namespace kq {

using kelvaro::plugin::ads::AdmobProtocolAds;

AdMobWrapper* AdMobWrapper::getInstance() {
    static auto* const instance = new AdMobWrapper;
    return instance;
}

AdMobWrapper::AdMobWrapper() : plugin_(PluginProvider::loadAdmobProtocolAds()) {
    loadInterstitialAd(GameSettings::get().adUnits.interstitial);
}

void AdMobWrapper::loadInterstitialAd(const std::string& unit) {
    plugin_->configureAds(unit);
    plugin_->loadInterstitial();
}

void AdMobWrapper::showInterstitialAd(Callback callback) {
    showInterstitialAd(GameSettings::get().adUnits.interstitial, std::move(callback));
}

void AdMobWrapper::showInterstitialAd(const std::string& unit, Callback callback) {
    const std::int64_t now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
    // No earlier request means no wait. At the default 60, a request 59 seconds after the last is
    // dropped and one at 60 goes through.
    if (lastShown_ && static_cast<float>(now - *lastShown_) < interval_) {
        return;
    }
    // Stamped before the outcome is known, so an interstitial that fails to appear also starts the
    // interval.
    lastShown_ = now;
    plugin_->showInterstitialAd(
        unit, [callback = std::move(callback)](int code, const std::string& message) {
            if (code == AdmobProtocolAds::InterstitialClosed && callback) {
                callback(message);
            }
        });
}

void AdMobWrapper::showBannerAd() {
    showBannerAd(GameSettings::get().adUnits.banner);
}

void AdMobWrapper::showBannerAd(const std::string& unit) {
    plugin_->showBannerAd(unit, AdmobProtocolAds::AdSize::MediumRectangle,
                          AdmobProtocolAds::CenterPosition);
}

void AdMobWrapper::hideBannerAd() {
    plugin_->hideBannerAd();
}

} // namespace kq
