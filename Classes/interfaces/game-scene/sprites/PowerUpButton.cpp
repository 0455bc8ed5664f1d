#include "interfaces/game-scene/sprites/PowerUpButton.h"

#include "engine/render/Sprite.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"

bool PowerUpButton::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setZoom(true);
    return true;
}

bool PowerUpButton::bindMembers(layout::MemberBinder members) {
    return members.bind("itemLabel", itemLabel_).bind("iconSprite", iconSprite_);
}

void PowerUpButton::onEnter() {
    ActiveNodeButton::onEnter();
    setBaseScale(scaleX(), scaleY());
}

void PowerUpButton::setItemId(const std::string& itemId) {
    if (itemId == itemId_) {
        return;
    }
    itemId_ = itemId;
    itemLabel_->setItemId(itemId);
    if (ENGINE_ASSERT(itemId == "bird" || itemId == "hammer")) {
        iconSprite_->setFrameNamed("ui-icon-" + itemId + ".png");
    }
}

int PowerUpButton::getItemBalance() const {
    return itemLabel_->getItemBalance();
}
