/*
 * Animates a rig from key frames that each hold a position and rotation per bone name. `readFrame`
 * builds such a frame, and `apply` takes the two frames round the present moment and has `pose`
 * blend them for the root bone and then for the bones below it.
 */
#include "bones/LHRootBoneProperty.h"

#include "base/LHUtils.h"
#include "bones/LHBone.h"

using namespace engine;

namespace {

constexpr const char* RootBoneName = "__rootBone__";

struct LHBoneFrameInfo {
    Vec2 position;
    float rotation;
};

class LHBoneFrame : public LHFrame {
public:
    LHBoneFrame(const LHDictionary& description, LHAnimationProperty* property)
        : LHFrame(description, property) {
        const LHDictionary bones = description.dictForKey("bonesInfo");
        for (const std::string& name : bones.keys()) {
            const LHDictionary pose = bones.dictForKey(name);
            // The y is turned upwards here, once, so blending works on upward positions.
            poses_[name] = {pose.upwardPointForKey("pos"), pose.floatForKey("rot")};
        }
    }

    // The pointer leads into this frame's own map and is valid only as long as the frame.
    const LHBoneFrameInfo* boneFrameInfoForBoneNamed(const std::string& name) const {
        const auto found = poses_.find(name);
        return found == poses_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, LHBoneFrameInfo> poses_;
};

void pose(LHBone& bone, const std::string& name, const LHFrameSpan& span,
          const LHAnimation& animation) {
    // The static casts rely on the frames of this property being those made by `readFrame`.
    const auto* from = static_cast<LHBoneFrame&>(span.begin).boneFrameInfoForBoneNamed(name);
    const auto* to = static_cast<LHBoneFrame&>(span.end).boneFrameInfoForBoneNamed(name);
    if (!from || !to) {
        return;
    }
    bone.setRotation(LHUtils::blendAngles(from->rotation, to->rotation, span.progress));
    // The root bone is moved even when it is rigid, which lets the whole rig travel.
    if (name == RootBoneName || !bone.isRigid()) {
        const Vec2 point = mix(from->position, to->position, span.progress);
        bone.setPosition(animation.convertFramePosition(point, bone));
    }
}

} // namespace

LHFrame* LHRootBoneProperty::readFrame(const LHDictionary& description) {
    return make<LHBoneFrame>(description, this);
}

void LHRootBoneProperty::apply(Node& target, const LHFrameSpan& span) {
    auto* root = dynamic_cast<LHBone*>(&target);
    // A bone whose parent is also a bone is refused, as posing starts from the top of a rig.
    if (!root || !root->isRoot()) {
        return;
    }
    // The root's pose is stored under a fixed name, whatever the node itself is called.
    pose(*root, RootBoneName, span, animation());
    for (LHBone* bone : root->getChildrenOfType<LHBone>()) {
        pose(*bone, bone->name(), span, animation());
    }
}
