/*
 * Creates skeletal animations from a path stem. The hands are built on looping, which is built on
 * create, so each step adds only its own settings.
 */
#include "common/Skeletons.h"

using engine::SkeletonAnimation;

namespace skeletons {

SkeletonAnimation* create(std::string_view path, float scale) {
    // A copy is needed, as a string_view cannot be joined with +. "hand/hand" becomes
    // "hand/hand.json" and "hand/hand.atlas".
    const std::string stem(path);
    return SkeletonAnimation::create(stem + ".json", stem + ".atlas", scale);
}

SkeletonAnimation* looping(std::string_view path, std::string_view animation, float scale) {
    SkeletonAnimation* skeleton = create(path, scale);
    skeleton->setAnimation(animation, SkeletonAnimation::Repeat::Loop);
    skeleton->setNormalizedPosition(engine::Center);
    return skeleton;
}

SkeletonAnimation* tappingHand(float scale) {
    return looping("hand/hand", "click", scale);
}

SkeletonAnimation* sidewaysHand() {
    constexpr float Scale = 0.5F;
    constexpr float Tilt = -50;
    SkeletonAnimation* hand = tappingHand(Scale);
    hand->setRotation(Tilt);
    return hand;
}

} // namespace skeletons
