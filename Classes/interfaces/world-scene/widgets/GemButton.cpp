/*
 * Plays a short animation over the gem icon when gems are gained or lost, and opens the shop at
 * its gem category on a press. The icon comes from bindMembers and carries the skeleton made in
 * onNodeLoaded, so the binding has to come first. Both events end in play, which shows the
 * skeleton only for the length of one run.
 */
#include "interfaces/world-scene/widgets/GemButton.h"

#include "common/Click.h"
#include "common/Skeletons.h"
#include "common/shop-dialog/ShopDialog.h"
#include "components/GameEvents.h"
#include "engine/actions/Actions.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/world-scene/scenes/WorldScene.h"

namespace {

constexpr float SkeletonScale = 0.5F;
constexpr float SkeletonSpeed = 0.75F;

} // namespace

bool GemButton::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setZoom(true);
    setSwallowTouches(true);
    setClickCallback([this] { onPressed(); });
    return true;
}

bool GemButton::bindMembers(layout::MemberBinder members) {
    return members.bind("gemIcon", icon_);
}

void GemButton::onNodeLoaded() {
    skeleton_ = skeletons::create("heart_gem/broken_heart", SkeletonScale);
    skeleton_->setSkin("gem");
    skeleton_->setVisible(false);
    skeleton_->setNormalizedPosition(engine::Center);
    skeleton_->setTimeScale(SkeletonSpeed);
    icon_->addChild(skeleton_);

    // The listeners are added here and not in init because play uses the skeleton, which exists
    // only from this point.
    event::IncreasingGem.listenWhileOnScreen(this, [this] { play("more"); });
    event::DecreasingGem.listenWhileOnScreen(this, [this] { play("lost"); });
}

void GemButton::play(const char* animation) {
    skeleton_->setAnimation(animation, engine::SkeletonAnimation::Repeat::Once);
    skeleton_->setVisible(true);
    // The duration is read after setAnimation, so that it belongs to the animation just started.
    scheduleOnce(animation, skeleton_->animationDuration(),
                 [this] { skeleton_->setVisible(false); });
}

void GemButton::onPressed() {
    click(WorldScene::Screen, "Gem button");
    runAction(engine::actions::call(
        [] { InterfaceFactory::showDialog<shop::ShopDialog>(shop::ShopCategory::Gem); }));
}
