/*
 * Keeps the latest request's callback while a derived class plays the video, then passes the
 * result on.
 */
#include "services/ads/AdsUtils.h"

#include "services/ads/UnityAdsUtils.h"

#include <mutex>

template <>
AdsUtils* AdsUtils::getInstance<AdsUtils::AdsType::UnityAds>() {
    static AdsUtils* const network = new UnityAdsUtils;
    static std::once_flag initialized;
    // Called on the finished object, since a virtual call from the base constructor would not
    // reach the override.
    std::call_once(initialized, &AdsUtils::initialize, network);
    return network;
}

bool AdsUtils::showAds(ResultCallback callback) {
    callback_ = std::move(callback);
    return internalShowAds();
}

void AdsUtils::onResultCallback(bool watched) const {
    // A copy, because the callback may ask for the next video.
    if (const ResultCallback callback = callback_) {
        callback(watched);
    }
}
