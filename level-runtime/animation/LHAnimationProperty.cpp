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
    std::unique_ptr<LHAnimationProperty> (*create)(LHAnimation& animation);
};

template <class Property>
std::unique_ptr<LHAnimationProperty> makeTrack(LHAnimation& animation) {
    return std::make_unique<Property>(animation);
}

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

std::unique_ptr<LHAnimationProperty>
LHAnimationProperty::createWithDictionary(const LHDictionary& description, LHAnimation& animation) {
    if (!description.exists()) {
        return nullptr;
    }
    const PropertyType* type =
        std::ranges::find(PropertyTypes, description.stringForKey("type"), &PropertyType::name);
    auto property = type == std::end(PropertyTypes) ? makeTrack<LHAnimationProperty>(animation)
                                                    : type->create(animation);
    property->initWithDictionary(description);
    return property;
}

void LHAnimationProperty::initWithDictionary(const LHDictionary& description) {
    for (const auto& [uuid, subproperty] : description.value()["subproperties"].asMap()) {
        loadSubproperty(uuid, subproperty);
    }
    for (const LHDictionary& entry : description.arrayForKey("Frames").dictionaries()) {
        if (auto frame = readFrame(entry)) {
            keyFrames_.push_back(std::move(frame));
        }
    }
}

void LHAnimationProperty::loadSubproperty(const std::string& uuid,
                                          const LHDictionary& description) {
    const auto* owner = LHNodeProtocol::LHGetNodeProtocol(&animation_.node()->animatedNode());
    Node* descendant = owner ? owner->getChildNodeWithUUID(uuid) : nullptr;
    if (!dynamic_cast<LHNodeAnimationProtocol*>(descendant)) {
        return;
    }
    if (auto track = newSubpropertyForNode()) {
        track->initWithDictionary(description);
        subproperties_.emplace(uuid, Subproperty{descendant, std::move(track)});
    }
}

void LHAnimationProperty::animate(Node& target, float seconds) {
    for (const auto& [uuid, subproperty] : subproperties_) {
        if (subproperty.node) {
            subproperty.track->animate(*subproperty.node, seconds);
        }
    }

    const auto next = std::ranges::find_if(
        keyFrames_, [&](const auto& frame) { return timeOf(*frame) > seconds; });
    if (next == keyFrames_.begin()) {
        return;
    }
    LHFrame& begin = **std::prev(next);
    if (next == keyFrames_.end()) {
        apply(target, {begin, begin, 0});
    } else {
        LHFrame& end = **next;
        apply(target, {begin, end, (seconds - timeOf(begin)) / (timeOf(end) - timeOf(begin))});
    }
}

void LHAnimationProperty::resetOneShotFrames(int firstFrameNumber) {
    for (const auto& frame : keyFrames_) {
        if (frame->frameIndex() >= firstFrameNumber) {
            frame->setWasShot(false);
        }
    }
    for (const auto& [uuid, subproperty] : subproperties_) {
        subproperty.track->resetOneShotFrames(firstFrameNumber);
    }
}

std::unique_ptr<LHFrame> LHAnimationProperty::readFrame(const LHDictionary&) const {
    return nullptr;
}

std::unique_ptr<LHAnimationProperty> LHAnimationProperty::newSubpropertyForNode() const {
    LHUtils::printWarning("SUBCLASSERS NEED TO IMPLEMENT newSubpropertyForNode\n");
    return nullptr;
}

float LHAnimationProperty::timeOf(const LHFrame& frame) const {
    return animation_.timeOfFrame(static_cast<float>(frame.frameIndex()));
}
