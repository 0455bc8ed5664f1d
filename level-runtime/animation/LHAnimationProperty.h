#pragma once

#include "animation/LHFrame.h"
#include "engine/scene/Node.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class LHAnimation;

/// One track of an animation, which owns it. This base reads no key frames and changes nothing; a
/// kind of track overrides `readFrame` and `apply`, and has a row in the factory's table.
class LHAnimationProperty {
public:
    /// The track of the description's "type"; null when the description is no dictionary.
    static std::unique_ptr<LHAnimationProperty>
    createWithDictionary(const LHDictionary& description, LHAnimation& animation);
    explicit LHAnimationProperty(LHAnimation& animation) : animation_(animation) {}
    virtual ~LHAnimationProperty() = default;

    /// Applies the subproperties to their own nodes, then this track to `target`. Before its first
    /// key frame a track changes nothing.
    void animate(engine::Node& target, float seconds);
    /// Clears the marks from that frame on, the subproperties' too.
    void resetOneShotFrames(int firstFrameNumber);

protected:
    LHAnimation& animation() const { return animation_; }
    /// Whether the descendant with that UUID has a track of its own inside this one.
    bool hasSubpropertyForUUID(const std::string& uuid) const {
        return subproperties_.contains(uuid);
    }

    /// Null leaves the key frame out.
    virtual std::unique_ptr<LHFrame> readFrame(const LHDictionary& description) const;
    /// An empty track for one descendant; null, with a warning, for a kind that has none.
    virtual std::unique_ptr<LHAnimationProperty> newSubpropertyForNode() const;
    /// The span's frames are the ones that `readFrame` made.
    virtual void apply(engine::Node& /*target*/, const LHFrameSpan& /*span*/) {}

private:
    struct Subproperty {
        engine::WeakPtr<engine::Node> node;
        std::unique_ptr<LHAnimationProperty> track;
    };

    void initWithDictionary(const LHDictionary& description);
    void loadSubproperty(const std::string& uuid, const LHDictionary& description);
    float timeOf(const LHFrame& frame) const;

    LHAnimation& animation_;
    std::vector<std::unique_ptr<LHFrame>> keyFrames_;
    std::map<std::string, Subproperty> subproperties_;
};
