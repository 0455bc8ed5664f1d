/*
 * Builds tracks from level data and finds the key frames that count at a given time. The factory
 * picks a class by the "type" text and then loads subproperties and key frames through the virtual
 * hooks `newSubpropertyForNode` and `readFrame`. In playback `animate` chooses the span and leaves
 * the change itself to the virtual `apply`. Subproperties are owned by the map of their parent and
 * point back to it with a plain pointer, so each way out of the map clears that pointer.
 */
#include "animation/LHAnimationProperty.h"

#include "animation/LHAnimationProperties.h"
#include "animation/LHNodeAnimationProtocol.h"
#include "base/LHUtils.h"
#include "bones/LHRootBoneProperty.h"

#include <algorithm>

using namespace engine;

namespace {

struct PropertyType {
    std::string_view name;
    LHAnimationProperty* (*create)(LHAnimation& animation);
};

template <class Property>
LHAnimationProperty* makeTrack(LHAnimation& animation) {
    return make<Property>(animation);
}

// The names are compared whole with the level file's "type", so they must stay exactly as levels
// spell them, whatever the classes are called.
constexpr PropertyType PropertyTypes[] = {
    {"LHPositionProperty", makeTrack<LHPositionProperty>},
    {"LHChildrenPositionsProperty", makeTrack<LHChildrenPositionsProperty>},
    {"LHRotationProperty", makeTrack<LHRotationProperty>},
    {"LHChildrenRotationsProperty", makeTrack<LHChildrenRotationsProperty>},
    {"LHScaleProperty", makeTrack<LHScaleProperty>},
    {"LHChildrenScalesProperty", makeTrack<LHChildrenScalesProperty>},
    {"LHOpacityProperty", makeTrack<LHOpacityProperty>},
    {"LHChildrenOpacitiesProperty", makeTrack<LHChildrenOpacitiesProperty>},
    {"LHSpriteFrameProperty", makeTrack<LHSpriteFrameProperty>},
    {"LHChildrenSpriteFramesProperty", makeTrack<LHChildrenSpriteFramesProperty>},
    {"LHRootBoneProperty", makeTrack<LHRootBoneProperty>},
    {"LHCameraActivateProperty", makeTrack<LHCameraActivateProperty>},
};

} // namespace

LHAnimationProperty* LHAnimationProperty::createWithDictionary(const LHDictionary& description,
                                                               LHAnimation& animation) {
    if (!description.exists()) {
        return nullptr;
    }
    const PropertyType* type =
        std::ranges::find(PropertyTypes, description.stringForKey("type"), &PropertyType::name);
    // An unknown type still yields a track, not null. It is the base kind, whose `readFrame`
    // returns null for each entry, so it ends up without key frames and `animate` changes nothing.
    LHAnimationProperty* property = type == std::end(PropertyTypes)
                                        ? makeTrack<LHAnimationProperty>(animation)
                                        : type->create(animation);
    // Loading waits until the object is complete, because virtual calls from the base constructor
    // would not reach the overrides of the chosen class.
    property->initWithDictionary(description);
    return property;
}

LHAnimationProperty::~LHAnimationProperty() {
    // A subproperty that someone else still holds must not point at a track that is gone.
    for (const auto& [uuid, subproperty] : subproperties_) {
        subproperty->setParentProperty(nullptr);
    }
}

void LHAnimationProperty::addKeyFrame(LHFrame* frame) {
    if (frame && std::ranges::find(keyFrames_, frame, &RefPtr<LHFrame>::get) == keyFrames_.end()) {
        keyFrames_.emplace_back(frame);
    }
}

std::vector<LHAnimationProperty*> LHAnimationProperty::allSubproperties() const {
    std::vector<LHAnimationProperty*> all;
    for (const auto& [uuid, subproperty] : subproperties_) {
        all.push_back(subproperty);
    }
    return all;
}

LHAnimationProperty* LHAnimationProperty::subpropertyForUUID(const std::string& uuid) const {
    const auto found = subproperties_.find(uuid);
    return found == subproperties_.end() ? nullptr : found->second.get();
}

void LHAnimationProperty::addSubproperty(LHAnimationProperty* subproperty) {
    const LHNodeAnimationProtocol* node = subproperty ? subproperty->subpropertyNode() : nullptr;
    const LHNodeProtocol* level =
        node ? LHNodeProtocol::LHGetNodeProtocol(&node->animatedNode()) : nullptr;
    if (!level || level->getUuid().empty()) {
        return;
    }
    // Indexing creates an empty slot for a new UUID, and the test below tells that from a track to
    // be replaced.
    RefPtr<LHAnimationProperty>& filed = subproperties_[level->getUuid()];
    if (filed) {
        // The old parent is cleared before the new one is set. In the other order, filing the same
        // track twice would leave it in the map without a parent.
        filed->setParentProperty(nullptr);
    }
    subproperty->setParentProperty(this);
    filed = subproperty;
}

void LHAnimationProperty::removeSubproperty(LHAnimationProperty* subproperty) {
    const auto found = std::ranges::find_if(
        subproperties_, [subproperty](const auto& entry) { return entry.second == subproperty; });
    if (found != subproperties_.end()) {
        // This comes before the erase, which may drop the last reference to the track. The match
        // is by identity, so another track for the same node stays.
        found->second->setParentProperty(nullptr);
        subproperties_.erase(found);
    }
}

void LHAnimationProperty::setSubpropertyNode(LHNodeAnimationProtocol* node) {
    // The protocol is no `Ref` itself, so the weak pointer is given the engine node of the same
    // object as well.
    subpropertyNode_ =
        node ? WeakPtr(node, node->animatedNode()) : WeakPtr<LHNodeAnimationProtocol>();
}

void LHAnimationProperty::initWithDictionary(const LHDictionary& description) {
    for (const auto& [uuid, subproperty] : description.value()["subproperties"].asMap()) {
        loadSubproperty(uuid, subproperty);
    }
    for (const LHDictionary& entry : description.arrayForKey("Frames").dictionaries()) {
        addKeyFrame(readFrame(entry));
    }
}

void LHAnimationProperty::loadSubproperty(const std::string& uuid,
                                          const LHDictionary& description) {
    // The animation's owner must be alive here and its children already created. A UUID that
    // matches no child, or one that cannot be animated, is skipped.
    const auto* owner = LHNodeProtocol::LHGetNodeProtocol(&animation_.node()->animatedNode());
    auto* descendant =
        dynamic_cast<LHNodeAnimationProtocol*>(owner ? owner->getChildNodeWithUUID(uuid) : nullptr);
    if (!descendant) {
        return;
    }
    if (LHAnimationProperty* subproperty = newSubpropertyForNode(descendant)) {
        subproperty->initWithDictionary(description);
        addSubproperty(subproperty);
    }
}

void LHAnimationProperty::animate(Node& target, float seconds) {
    // Finds the first key frame strictly later than `seconds`, so the frames are expected in
    // ascending order. A time exactly on a key frame makes that frame the start of the span, with
    // progress 0.
    const auto next = std::ranges::find_if(
        keyFrames_, [&](const auto& frame) { return timeOf(*frame) > seconds; });
    // Also catches a track without key frames, where begin and end coincide, so `std::prev` below
    // has an element to step back to.
    if (next == keyFrames_.begin()) {
        return;
    }
    LHFrame& begin = **std::prev(next);
    if (next == keyFrames_.end()) {
        apply(target, {begin, begin, 0});
    } else {
        LHFrame& end = **next;
        // The start is at or before `seconds` and the end is after it, so the divisor is above
        // zero even when two frames share an index. With key frames at 1 s and 2 s, a time of 1.25
        // s gives 0.25.
        apply(target, {begin, end, (seconds - timeOf(begin)) / (timeOf(end) - timeOf(begin))});
    }
}

void LHAnimationProperty::resetOneShotFrames(int firstFrameNumber) {
    for (const auto& frame : keyFrames_) {
        // Goes by the frame's index in the animation, not by its place in the list: from 5 on,
        // frames 5 and 10 are cleared and frame 0 keeps its mark.
        if (frame->frameIndex() >= firstFrameNumber) {
            frame->setWasShot(false);
        }
    }
    for (const auto& [uuid, subproperty] : subproperties_) {
        subproperty->resetOneShotFrames(firstFrameNumber);
    }
}

LHFrame* LHAnimationProperty::readFrame(const LHDictionary& /*description*/) {
    return nullptr;
}

LHAnimationProperty* LHAnimationProperty::newSubpropertyForNode(LHNodeAnimationProtocol*) {
    LHUtils::printWarning("SUBCLASSERS NEED TO IMPLEMENT newSubpropertyForNode\n");
    return nullptr;
}

float LHAnimationProperty::timeOf(const LHFrame& frame) const {
    return animation_.timeOfFrame(static_cast<float>(frame.frameIndex()));
}
