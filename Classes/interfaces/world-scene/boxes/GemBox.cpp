/*
 * Shows a one-time chest under a wrapper that knows its index in the saved game. The wrapper
 * derives the unlock level and its visibility from that index. The chest asks its parent for it
 * when tapped, so a `GemBox` has to be a direct child of a `GemBoxWrapper`.
 */
#include "interfaces/world-scene/boxes/GemBox.h"

#include "common/Click.h"
#include "common/RewardDialog.h"
#include "components/GPreferences.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/parse/Parse.h"
#include "skeleton/SkeletonAnimation.h"

using preferences::GemBoxesPerEpisode;

GemBoxWrapper* GemBoxWrapper::create(Half half, const Episode& episode) {
    auto* wrapper = engine::create<GemBoxWrapper>();
    wrapper->half_ = half;
    wrapper->setEpisode(episode);
    return wrapper;
}

int GemBoxWrapper::getUnlockLevel() const {
    // Multiplied before dividing, so that no fraction is lost early: index 3 with, say, 15 levels
    // and 2 boxes per episode gives 45 / 2 = 22, not 3 * 7 = 21.
    return getIndex() * Episode::LevelsPerEpisode / GemBoxesPerEpisode;
}

int GemBoxWrapper::getIndex() const {
    return getEpisode().getIndex() * GemBoxesPerEpisode + half_;
}

void GemBoxWrapper::onEnter() {
    Node::onEnter();
    setVisible(preferences::isGemBoxAvailable(getIndex()) &&
               preferences::getLastLevel() >= getUnlockLevel());
}

void GemBox::onNodeLoaded() {
    addSkeleton("gamebox", placeholderScale());
    skeleton().setNormalizedPosition(engine::Center);
    loop("lock");
}

void GemBox::onPressed(engine::Touch* /*touch*/) {
    click(WorldScene::Screen, "Gem box");
    const auto* wrapper = dynamic_cast<GemBoxWrapper*>(parent());
    if (!ENGINE_ASSERT(wrapper)) {
        return;
    }
    // Keeps a second tap from paying again while the animation plays.
    setEnabled(false);
    // Stored before the prize appears, so leaving the map midway does not bring the chest back.
    preferences::setGemBoxAvailability(wrapper->getIndex(), false);
    awardAfter(play("unlock_gem"), RewardDialog::openNode<RewardDialog::Gem>(GemCount),
               [this] { removeFromParent(); });
    parse::submitGameData();
}
