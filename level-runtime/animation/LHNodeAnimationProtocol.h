#pragma once

#include "animation/LHAnimation.h"

#include <string_view>
#include <vector>

/// The keyframe animations of a level node, of which one at a time plays. Classes mix it in through
/// `LHAnimatedNode`.
class LHNodeAnimationProtocol {
public:
    virtual ~LHNodeAnimationProtocol() = default;

    /// The engine part of the same object.
    engine::Node& animatedNode() const { return node_; }

    /// Owned by the node, in the order of the level file.
    const std::vector<engine::RefPtr<LHAnimation>>& getAnimations() const { return animations_; }
    /// The first of that name, or null.
    LHAnimation* getAnimationWithName(std::string_view name) const;

    /// Null when nothing plays.
    LHAnimation* getActiveAnimation() const { return activeAnimation_; }
    /// Has one of this node's animations play on from where its clock stands; null plays none.
    void setActiveAnimation(LHAnimation* animation);

    /// The factor on the frame time, for slow motion.
    float animationTimeScale() const { return timeScale_; }
    void setAnimationTimeScale(float scale) { timeScale_ = scale; }

protected:
    explicit LHNodeAnimationProtocol(engine::Node* node) : node_(*node) {}

    /// Reads the entry's "animations"; the node's children must exist.
    void createAnimationsFromDictionary(const LHDictionary& entry);
    /// Advances the active animation by the current frame's time.
    void visitActiveAnimation();

private:
    engine::Node& node_;
    float timeScale_ = 1;
    std::vector<engine::RefPtr<LHAnimation>> animations_;
    LHAnimation* activeAnimation_ = nullptr;
};
