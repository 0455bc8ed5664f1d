/*
 * Builds skeleton animations from a common path, each helper on top of a simpler one: pointAt uses
 * createHand, which uses createLooping, which uses create.
 */
#include "utils/SkeletonUtils.h"

namespace SkeletonUtils {

using engine::SkeletonAnimation;

SkeletonAnimation* create(const std::string& path, float scale) {
    return SkeletonAnimation::create(path + ".json", path + ".atlas", scale);
}

SkeletonAnimation* createLooping(const std::string& path, std::string_view animation, float scale) {
    SkeletonAnimation* skeleton = create(path, scale);
    skeleton->setAnimation(animation, SkeletonAnimation::Repeat::Loop);
    return skeleton;
}

SkeletonAnimation* createHand(float scale) {
    return createLooping("hand/hand", "click", scale);
}

// Every call adds another hand. As a child of the button, the hand moves along with it.
void pointAt(engine::Node& button) {
    SkeletonAnimation* hand = createHand();
    hand->setFlippedX(true);
    hand->setNormalizedPosition(engine::Center);
    button.addChild(hand);
}

} // namespace SkeletonUtils
