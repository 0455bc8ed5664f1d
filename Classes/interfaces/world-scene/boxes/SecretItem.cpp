/*
 * Places a pouch that may or may not be there. What it holds is drawn once on creation, but its
 * presence is drawn anew on each entry and also depends on how often it has been found. A tap
 * opens the reward at once, adds to that count and removes the item.
 */
#include "interfaces/world-scene/boxes/SecretItem.h"

#include "common/Click.h"
#include "common/RewardDialog.h"
#include "components/PreferenceKeys.h"
#include "components/records/Tuning.h"
#include "engine/core/Random.h"
#include "interfaces/world-scene/scenes/WorldScene.h"

using engine::Random;
using preferences::key::SecretItemCount;

SecretItem* SecretItem::create(const Episode& episode) {
    auto* item = engine::create<SecretItem>(episode);
    item->setContentSize(ContentSize);
    item->holdsGems_ = Random::integer(0, 1) == 1;
    return item;
}

void SecretItem::onEnter() {
    MapObject::onEnter();
    // The draw runs from 1 to 100, so a percentage of 5 lets 1 to 5 through.
    setPresent(Random::integer(1, 100) <= SecretItemAppearancePercentage &&
               SecretItemCount.get(getEpisode(), tag()) < MaxSecretItemUsage);
}

void SecretItem::onPressed(engine::Touch* /*touch*/) {
    click(WorldScene::Screen, "Secret item");
    showRewardDialog();
    SecretItemCount.at(getEpisode(), tag()).add(1);
    // Comes last, because the object may not outlive its removal.
    removeFromParent();
}

void SecretItem::showRewardDialog() const {
    if (holdsGems_) {
        RewardDialog::openNode<RewardDialog::Gem>(SecretItemGemValue)->show();
    } else {
        RewardDialog::openNode<RewardDialog::Life>(SecretItemLifeValue)->show();
    }
}
