/*
 * Keeps a card's label and picture in step with one item id, whether the id is set before or after
 * the layout has bound the two members. Both setItemId() and onNodeLoaded() lead to showItem(),
 * which does nothing until label and sprite exist.
 */
#include "interfaces/game-scene/sprites/PowerUpButton.h"

#include "engine/render/Sprite.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"

PowerUpButton* PowerUpButton::create(const std::string& itemId) {
    PowerUpButton* button = create();
    if (button) {
        button->setItemId(itemId);
    }
    return button;
}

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
    // Takes the scale the node has on entering as the base one, so a scale set between init() and
    // this point counts.
    setBaseScale(scaleX(), scaleY());
}

void PowerUpButton::setItemId(const std::string& itemId) {
    if (itemId == itemId_) {
        return;
    }
    itemId_ = itemId;
    showItem();
}

void PowerUpButton::onNodeLoaded() {
    if (!itemId_.empty()) {
        showItem();
    }
}

void PowerUpButton::showItem() {
    if (!itemLabel_ || !iconSprite_) {
        return;
    }
    itemLabel_->setItemId(itemId_);
    // The assertion also serves as the condition: with any other id the picture stays as it was.
    if (ENGINE_ASSERT(itemId_ == "bird" || itemId_ == "hammer")) {
        iconSprite_->setFrameNamed("ui-icon-" + itemId_ + ".png");
    }
}

int PowerUpButton::getItemBalance() const {
    return itemLabel_->getItemBalance();
}
