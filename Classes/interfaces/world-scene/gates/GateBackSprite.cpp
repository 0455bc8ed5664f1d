/*
 * Draws a gate that stands open, with the same skeleton and choice of skin as `GateSprite`. The
 * hidden placeholder lends only its scale. The episode must be set before `onNodeLoaded` runs,
 * which picks the skin from it.
 */
#include "interfaces/world-scene/gates/GateBackSprite.h"

#include "common/Skeletons.h"
#include "interfaces/world-scene/gates/GateSprite.h"

GateBackSprite* GateBackSprite::create(const Episode& episode) {
    auto* gate = engine::create<GateBackSprite>();
    gate->setEpisode(episode);
    return gate;
}

bool GateBackSprite::bindMembers(layout::MemberBinder members) {
    return members.bind("dummySprite", placeholder_);
}

void GateBackSprite::onNodeLoaded() {
    placeholder_->setVisible(false);
    engine::SkeletonAnimation* skeleton = skeletons::looping(
        GateSprite::SkeletonPath, "open", placeholder_->scaleX() * skeletons::NaturalScale);
    skeleton->setSkin(GateSprite::getSkinName(getEpisode()));
    addChild(skeleton);
}
