#pragma once

#include "services/ads/AdsUtils.h"

/// The videos of the Java class `UnityAdsManager`.
class UnityAdsUtils final : public AdsUtils {
public:
    /// Where Java's result goes once it is on the engine thread.
    const ResultCallback& getResultCallback() const { return resultCallback_; }

private:
    void initialize() override;
    bool internalShowAds() const override;

    ResultCallback resultCallback_;
};
