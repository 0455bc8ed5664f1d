/*
 * Draws a heart that beats without end, and lays a skeleton animation over it when a life is
 * gained or lost. The two heart events start these animations while the icon is on screen, and
 * owners can also start them directly. Both ways end in play, which shares one skeleton.
 */
#include "common/life-button/LifeIcon.h"

#include "common/Skeletons.h"
#include "components/GameEvents.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int BeatTag = 1;
constexpr float BeatScale = 1.1F;
constexpr float SwellDuration = 0.25F;
constexpr float ShrinkDuration = 0.15F;
constexpr float RestDuration = 0.6F;

constexpr float SkeletonSpeed = 0.75F;
constexpr float SkeletonScale = 1.5F;

} // namespace

bool LifeIcon::init() {
    if (!Sprite::init()) {
        return false;
    }
    skeleton_ = skeletons::create("heart_gem/broken_heart");
    skeleton_->setSkin("heart");
    skeleton_->setVisible(false);
    skeleton_->setNormalizedPosition(engine::Center);
    skeleton_->setTimeScale(SkeletonSpeed);
    skeleton_->setScale(SkeletonScale);
    addChild(skeleton_);

    event::IncreasingHeart.listenWhileOnScreen(this, [this] { playIncreasingAnimation(); });
    event::DecreasingHeart.listenWhileOnScreen(this, [this] { playDecreasingAnimation(); });
    return true;
}

void LifeIcon::onEnter() {
    Sprite::onEnter();
    // The icon can enter more than once; a beat that is still there is kept, not doubled.
    if (!actionWithTag(BeatTag)) {
        startBeating();
    }
}

void LifeIcon::playIncreasingAnimation(Callback done) {
    play("more", std::move(done));
}

void LifeIcon::playDecreasingAnimation(Callback done) {
    play("lost", std::move(done));
}

void LifeIcon::startBeating() {
    using namespace engine::actions;
    // Both target scales are computed once, from the scale at this moment. An icon at 0.5 swells
    // to 0.55 in 0.25 s, returns to 0.5 in 0.15 s and rests for 0.6 s, so it beats once a second.
    runAction(repeatForever(sequence({scaleTo(SwellDuration, scale() * BeatScale),
                                      scaleTo(ShrinkDuration, scale()), delay(RestDuration)})),
              BeatTag);
}

void LifeIcon::play(const char* animation, Callback done) {
    skeleton_->setAnimation(animation, engine::SkeletonAnimation::Repeat::Once);
    skeleton_->setVisible(true);
    // Without a callback no hiding is scheduled, and the skeleton stays visible. The duration is
    // read after setAnimation, so it belongs to the new animation.
    if (done) {
        scheduleOnce(animation, skeleton_->animationDuration(), [this, done = std::move(done)] {
            skeleton_->setVisible(false);
            done();
        });
    }
}
