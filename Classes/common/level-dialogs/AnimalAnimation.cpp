/*
 * Puts a looping skeleton, with the skin and the animation asked for, under a plain node. If a
 * layout has a still picture in its place, onNodeLoaded removes it.
 */
#include "common/level-dialogs/AnimalAnimation.h"

#include "common/Skeletons.h"
#include "engine/render/Sprite.h"

AnimalAnimation* AnimalAnimation::create(Skin skin, Animation animation) {
    auto* skeleton = skeletons::looping("char_winlose/char_winlose",
                                        animation == Animation::Win ? "win" : "lose");
    skeleton->setSkin(skin == Skin::Bear ? "bear" : "monkey");
    auto* node = engine::make<AnimalAnimation>();
    return node->initWithAnimation(skeleton) ? node : nullptr;
}

bool AnimalAnimation::initWithAnimation(Node* skeleton) {
    if (!Node::init()) {
        return false;
    }
    addChild(skeleton);
    return true;
}

bool AnimalAnimation::bindMembers(layout::MemberBinder members) {
    // Optional, as the node also works without the picture: onNodeLoaded tests for null.
    return members.optional("animalSprite", placeholder_);
}

void AnimalAnimation::onNodeLoaded() {
    if (placeholder_) {
        // The member is nulled as well, so it cannot be left pointing to a sprite that the removal
        // may destroy.
        std::exchange(placeholder_, nullptr)->removeFromParent();
    }
}
