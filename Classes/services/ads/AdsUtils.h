#pragma once

#include <functional>

/// One network of rewarded videos.
class AdsUtils {
public:
    enum class AdsType { UnityAds = 1 };

    using ResultCallback = std::function<void(bool watched)>;

    /// The network's one instance, initialised on first use.
    template <AdsType Type>
    static AdsUtils* getInstance();

    /// True when a video has started; its end then comes to the callback, on the engine thread.
    bool showAds(ResultCallback callback);

    void onResultCallback(bool watched) const;

protected:
    ~AdsUtils() = default;

    virtual void initialize() = 0;
    virtual bool internalShowAds() const = 0;

private:
    ResultCallback callback_;
};

template <>
AdsUtils* AdsUtils::getInstance<AdsUtils::AdsType::UnityAds>();
