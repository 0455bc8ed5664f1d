#pragma once

#include "animation/LHFrame.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

class LHAnimation;
class LHNodeAnimationProtocol;

/// One track of an animation, which holds it. This base reads no key frames and changes nothing; a
/// kind of track overrides `readFrame` and `apply`, and has a row in the factory's table.
///
/// A children track may hold subproperties: the tracks of single descendants, filed by their UUIDs,
/// which animate those in its place.
class LHAnimationProperty : public engine::Ref {
public:
    /// The track of the description's "type", held by the release pool; null when the description
    /// is no dictionary.
    static LHAnimationProperty* createWithDictionary(const LHDictionary& description,
                                                     LHAnimation& animation);
    explicit LHAnimationProperty(LHAnimation& animation) : animation_(animation) {}
    ~LHAnimationProperty() override;

    LHAnimation& animation() const { return animation_; }

    /// In the order of the level file.
    const std::vector<engine::RefPtr<LHFrame>>& keyFrames() const { return keyFrames_; }
    /// Appends the frame, unless it is null or held already.
    void addKeyFrame(LHFrame* frame);

    /// Whether this kind makes subproperties.
    virtual bool canHaveSubproperties() const { return false; }
    /// An empty track for the descendant, of the kind that this one has for each; null, with a
    /// warning, from a kind that has none.
    virtual LHAnimationProperty* newSubpropertyForNode(LHNodeAnimationProtocol* node);
    /// In the order of their UUIDs.
    std::vector<LHAnimationProperty*> allSubproperties() const;
    /// Null when there is none for that UUID.
    LHAnimationProperty* subpropertyForUUID(const std::string& uuid) const;
    /// Files the track under its node's UUID, in place of any there, and becomes its parent. Files
    /// nothing for null, or for a track without a node that has a UUID.
    void addSubproperty(LHAnimationProperty* subproperty);
    /// The track is no subproperty from then on.
    void removeSubproperty(LHAnimationProperty* subproperty);

    /// Whether it is the track of one descendant inside another track.
    bool isSubproperty() const { return parentProperty_ != nullptr; }
    /// The track that holds it, not owned.
    LHAnimationProperty* parentProperty() const { return parentProperty_; }
    void setParentProperty(LHAnimationProperty* parent) { parentProperty_ = parent; }
    /// The descendant that it animates; null once that is gone.
    LHNodeAnimationProtocol* subpropertyNode() const { return subpropertyNode_; }
    void setSubpropertyNode(LHNodeAnimationProtocol* node);

    /// Applies this track, without its subproperties, to `target`. Before its first key frame a
    /// track changes nothing.
    void animate(engine::Node& target, float seconds);
    /// Clears the marks from that frame on, the subproperties' too.
    void resetOneShotFrames(int firstFrameNumber);

protected:
    /// Null leaves the key frame out.
    virtual LHFrame* readFrame(const LHDictionary& description);
    /// The span's frames are the ones that `readFrame` made.
    virtual void apply(engine::Node& /*target*/, const LHFrameSpan& /*span*/) {}

private:
    void initWithDictionary(const LHDictionary& description);
    void loadSubproperty(const std::string& uuid, const LHDictionary& description);
    float timeOf(const LHFrame& frame) const;

    LHAnimation& animation_;
    LHAnimationProperty* parentProperty_ = nullptr;
    engine::WeakPtr<LHNodeAnimationProtocol> subpropertyNode_;
    std::vector<engine::RefPtr<LHFrame>> keyFrames_;
    std::map<std::string, engine::RefPtr<LHAnimationProperty>> subproperties_;
};
