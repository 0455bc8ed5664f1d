#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

namespace skeleton {
struct Animation;
struct SkeletonAsset;
class Pose;
} // namespace skeleton

class Texture;

/// Shows a skeleton and plays one of its animations at a time, while it is running and not paused.
/// The skeleton's origin is the node's position: it has no content size, so its anchor has no
/// effect.
class SkeletonAnimation : public Node {
public:
    enum class Repeat { Once, Loop };

    /// `scale` is in points to one unit of the skeleton, and leaves the node's own scale at 1.
    /// A missing or damaged file gives one log line and null. Each file is read only once.
    static SkeletonAnimation* create(std::string_view skeletonFile, std::string_view atlasFile,
                                     float scale);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool init(std::string_view skeletonFile, std::string_view atlasFile, float scale);

    /// The skeleton file's own width and height, in its units.
    Size skeletonSize() const;

    /// It wears its first skin until then. An unknown name is logged and changes nothing.
    bool setSkin(std::string_view name);
    const std::string& skinName() const;
    /// In the order of the file; never empty.
    std::vector<std::string_view> skinNames() const;

    /// Mirrors the skeleton about its origin, but not the node's children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    /// Plays from the beginning, in place of the current animation. One that plays once stays on
    /// its last pose. An unknown name is logged and changes nothing.
    bool setAnimation(std::string_view name, Repeat repeat);
    /// Empty until an animation is set.
    std::string_view animationName() const;
    /// Of the current animation, in seconds at time scale 1.
    float animationDuration() const;
    /// Whether an animation was set since the skeleton last advanced.
    bool isAnimationFresh() const { return progress_ == Progress::Fresh; }

    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    float timeScale() const { return timeScale_; }

    /// Called whenever an animation that plays once reaches its end, never for one that is
    /// replaced. It may set another animation or listener, or remove the node. Null clears it.
    void setEndListener(std::function<void()> listener) { endListener_ = std::move(listener); }

    void onEnter() override;
    void update(float frameTime) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    enum class Progress { Stopped, Fresh, Playing };

    void finish();

    std::shared_ptr<const skeleton::SkeletonAsset> asset_;
    std::vector<RefPtr<Texture>> pages_;
    std::unique_ptr<skeleton::Pose> pose_;
    float magnification_ = 1;
    std::size_t skin_ = 0;
    bool flippedX_ = false;

    const skeleton::Animation* animation_ = nullptr; ///< Owned by `asset_`.
    Repeat repeat_ = Repeat::Once;
    Progress progress_ = Progress::Stopped;
    float time_ = 0;
    float timeScale_ = 1;
    std::function<void()> endListener_;
};

} // namespace engine
