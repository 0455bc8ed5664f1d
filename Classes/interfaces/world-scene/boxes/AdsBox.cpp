/*
 * Offers a rewarded video for lives or gems and keeps the offer in step with the player's
 * unlimited lives. `reward_` drives both halves: it picks the skin, and it picks the ad once the
 * click animation has ended.
 */
#include "interfaces/world-scene/boxes/AdsBox.h"

#include "common/Click.h"
#include "components/store/StoreItems.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/ads/VideoUtils.h"
#include "skeleton/SkeletonAnimation.h"

AdsBox* AdsBox::create(Reward reward, const Episode& episode) {
    auto* box = engine::create<AdsBox>(episode);
    box->reward_ = ItemPack::UnlimitedLives.get() > 0 ? Gem : reward;
    return box;
}

void AdsBox::onNodeLoaded() {
    addSkeleton("watching_video", placeholderScale());
    updateAnimation();
    loop("idle");

    const auto onBalanceChanged = [this](const std::string& itemId, int balance, int /*added*/) {
        if (itemId == ItemPack::UnlimitedLives.getItemId() && balance > 0) {
            // The change goes one way: nothing here turns the box back to lives when the unlimited
            // ones run out.
            reward_ = Gem;
            updateAnimation();
        }
    };
    balanceListener_ =
        store::StoreEventDispatcher::getInstance()
            ->addListener<store::StoreEventListener::GoodBalanceChanged>(onBalanceChanged);
}

void AdsBox::updateAnimation() {
    skeleton().setSkin(getSkinName() + (isWinter() ? "_winter" : ""));
}

void AdsBox::onPressed(engine::Touch* /*touch*/) {
    click(WorldScene::Screen, "Ads box");
    revealAfter(playThenLoop("click", "idle"), [this] {
        // Read after the delay, so a change of reward during the animation still counts.
        if (reward_ == Gem) {
            VideoUtils::getInstance()->showAdsForGems();
        } else {
            VideoUtils::getInstance()->showAdsForLives();
        }
    });
}
