/*
 * Adds the title and a monkey as skeleton animations when the entering transition has ended, so
 * that neither one-time animation plays unseen behind the fade.
 */
#include "interfaces/home-scene/LogoAnimation.h"

#include "common/Skeletons.h"

using engine::SkeletonAnimation;

void LogoAnimation::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();

    SkeletonAnimation* title = skeletons::create("logo/Hollo-Pikku");
    title->setAnimation("logo_Hollo-Pikku", SkeletonAnimation::Repeat::Once);
    addChild(title);

    SkeletonAnimation* monkey = skeletons::create("logo/monkey-logo");
    monkey->setSkin("monkey-apple");
    monkey->setAnimation("Eat", SkeletonAnimation::Repeat::Once);
    addChild(monkey);
}
