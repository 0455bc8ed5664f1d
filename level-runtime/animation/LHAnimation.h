#pragma once

#include "base/LHDictionary.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

class LHAnimationProperty;
class LHNodeAnimationProtocol;
class LHScene;

/// One named keyframe animation of a node: its tracks and its clock, in seconds. It tells the scene
/// when a pass ends. To play it from the start, call `restart` and then `setActive(true)`.
class LHAnimation : public engine::Ref {
public:
    /// Null, with a warning, when the description has no usable "fps".
    static LHAnimation* createWithDictionary(const LHDictionary& description,
                                             LHNodeAnimationProtocol* owner);
    LHAnimation(const LHDictionary& description, LHNodeAnimationProtocol& owner);
    ~LHAnimation() override;

    /// The owner, and the scene that holds it; null once it is gone.
    LHNodeAnimationProtocol* node() const { return owner_; }
    LHScene* scene() const;

    const std::string& name() const { return name_; }
    /// The passes to play; 0 is endless.
    int repetitions() const { return repetitions_; }
    float totalTime() const { return timeOfFrame(totalFrames_); }
    float timeOfFrame(float frame) const { return frame * frameDuration_; }

    bool isActive() const { return active_; }
    /// True makes it the node's active animation. False leaves the node without any.
    void setActive(bool active);
    /// Whether the clock runs while it is the active animation.
    bool animating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }
    bool didFinishAllRepetitions() const;
    /// Rewinds to the first pass; it neither activates the animation nor touches the node.
    void restart();

    float currentTime() const { return currentTime_; }
    /// Applies the time to the node. A time beyond the end finishes the pass; the excess is lost.
    void setCurrentTime(float seconds);
    void updateTimeWithValue(float seconds) { setCurrentTime(seconds); }
    /// Moves the clock on, if it is running.
    void updateTimeWithDelta(float seconds);
    float currentFrame() const { return currentTime_ / frameDuration_; }
    void setCurrentFrame(float frame) { setCurrentTime(timeOfFrame(frame)); }

    /// Applies every track at that time, and leaves the clock alone.
    void animateNodeToTime(float seconds);
    /// Applies one track at that time: a subproperty to its own node, which may be gone, and any
    /// other track to the owner.
    void updateNodeWithAnimationProperty(LHAnimationProperty* property, float seconds);
    /// Lets the key frames that act once a pass act again.
    void resetOneShotFrames() { resetOneShotFramesStartingFromFrameNumber(0); }
    void resetOneShotFramesStartingFromFrameNumber(int frameNumber);

    /// The position for `node` that a key frame means by a point, once its y is turned upwards.
    engine::Vec2 convertFramePosition(engine::Vec2 point, engine::Node& node) const;

private:
    void finishPass();

    engine::WeakPtr<LHNodeAnimationProtocol> owner_;
    std::string name_;
    int repetitions_;
    float totalFrames_;
    float frameDuration_;
    bool active_;
    std::vector<engine::RefPtr<LHAnimationProperty>> properties_;

    bool animating_ = false;
    int currentRepetition_ = 0;
    float currentTime_ = 0;
};
