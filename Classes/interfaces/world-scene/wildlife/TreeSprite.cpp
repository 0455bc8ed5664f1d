/*
 * Builds a tree from its kind and episode, and on a tap plays one of the kind's shakes at random
 * before it goes back to its slight wobble.
 */
#include "interfaces/world-scene/wildlife/TreeSprite.h"

#include "common/Click.h"
#include "common/Skeletons.h"
#include "components/AudioManager.h"
#include "engine/core/Random.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/AchievementManager.h"

namespace {

constexpr const char* RestingAnimation = "slight_wobble";

} // namespace

TreeSprite* TreeSprite::create(const Kind& kind, const Episode& episode) {
    auto* tree = engine::create<TreeSprite>(episode);
    // The kind arrives only after init has run, so the skeleton that depends on it is added in
    // onNodeLoaded.
    tree->kind_ = kind;
    return tree;
}

void TreeSprite::onNodeLoaded() {
    addSkeleton(kind_.skeleton, skeletons::NaturalScale);
    skeleton().setSkin(getEpisode().getName());
    loop(RestingAnimation);
}

void TreeSprite::onPressed(engine::Touch* /*touch*/) {
    trackClick(WorldScene::Screen, kind_.name);
    const int shake = engine::Random::integer(0, static_cast<int>(kind_.shakes.size()) - 1);
    // Shake 0, the one without a drop, has its own sound; 1 and 2 share the other.
    AudioManager::getInstance()->playSfx(shake == 0 ? SfxInfo::TreeImpack1 : SfxInfo::TreeImpack2);
    playThenLoop(kind_.shakes[shake], RestingAnimation);
    achievement::count(achievement::tree_lover);
}
