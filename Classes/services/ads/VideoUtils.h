#pragma once

#include <functional>
#include <vector>

class AdsUtils;

constexpr int VideoAdsRewardLifeCount = 3;
constexpr int VideoAdsRewardGemCount = 25;

/// Rewarded videos, from the first network that has one. Engine thread only.
class VideoUtils {
public:
    enum class Result { Succeeded, Failed, NoAds };

    using Callback = std::function<void(Result)>;

    static VideoUtils* getInstance();

    /// All sound is held while the video runs. `NoAds` is reported before the call returns.
    void showAds(Callback callback);

    /// Each shows a video and then the dialog of its outcome, which credits the reward.
    void showAdsForLives();
    void showAdsForGems();

    void onNoAds();
    void onRewardLifeSucceeded(int lives);
    void onRewardLifeFailed();
    void onRewardGemSucceeded(int gems);
    void onRewardGemFailed();

private:
    VideoUtils();

    void onResultCallback(bool success);
    void dispatchCallback(Result result) const;
    void pauseAudio();
    void resumeAudio();

    Callback callback_;
    std::vector<AdsUtils*> networks_;
};
