/*
 * Turns presses on one power-up's button into shared events and lets those events set the button's
 * look. A press on a usable item dispatches ActivatePowerUpItem, and the handler of that event,
 * not the press, sets active_; the button with the matching id lights up while the others dim and
 * stop taking presses. DeactivatePowerUpItem brings them back. setItemId() has to come after the
 * layout has bound the label and the lock, as it uses both.
 */
#include "interfaces/game-scene/sprites/PowerUpItemButton.h"

#include "common/Click.h"
#include "common/InfoDialog.h"
#include "common/shop-dialog/ShopDialog.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/store/StoreItems.h"
#include "components/store/StoreManager.h"
#include "engine/core/Log.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"
#include "scenes/QONodeUtils.h"

namespace {

constexpr engine::Color3 Dimmed{100, 100, 100};

} // namespace

PowerUpItemButton* PowerUpItemButton::create() {
    return engine::create<PowerUpItemButton>();
}

bool PowerUpItemButton::init() {
    if (!ZoomInButton::init()) {
        return false;
    }
    setClickCallback([this] { onPressed(); });
    event::ActivatePowerUpItem.listenWhileOnScreen(
        this, std::bind_front(&PowerUpItemButton::onActivatePowerUpItem, this));
    event::DeactivatePowerUpItem.listenWhileOnScreen(this, [this] { onDeactivatePowerUpItem(); });
    return true;
}

bool PowerUpItemButton::bindMembers(layout::MemberBinder members) {
    return members.bind("itemLabel", label_).bind("lockSprite", lock_);
}

void PowerUpItemButton::setItemId(const std::string& itemId) {
    if (itemId == itemId_) {
        return;
    }
    itemId_ = itemId;
    label_->setItemId(itemId);
    ENGINE_ASSERT(itemId == Item::Bird.getItemId() || itemId == Item::Hammer.getItemId());
    updateState();
}

bool PowerUpItemButton::canActivate() const {
    // Reaching the unlock level is enough: with an unlock level of 9, a last level of 8 leaves the
    // item locked and 9 frees it.
    return preferences::getLastLevel() >= getUnlockLevel();
}

void PowerUpItemButton::updateState() {
    const bool unlocked = canActivate();
    lock_->setVisible(!unlocked);
    label_->setVisible(unlocked);
}

int PowerUpItemButton::getUnlockLevel() const {
    return store::StoreManager::getInstance()->getUnlockLevel(itemId_);
}

void PowerUpItemButton::focus() {
    qo::doRecursively(this, &Node::setColor, engine::White);
}

void PowerUpItemButton::unfocus() {
    qo::doRecursively(this, &Node::setColor, Dimmed);
}

// The order of the tests matters: an active item is switched off whatever its balance, and a
// locked one shows its level before the balance is looked at.
void PowerUpItemButton::onPressed() {
    click();
    if (active_) {
        event::DeactivatePowerUpItem.dispatch();
    } else if (!canActivate()) {
        // The text adds one to the unlock level, so 9 reads as level 10.
        InfoDialog::openNode()
            ->setContent("This item is unlocked at level " + std::to_string(getUnlockLevel() + 1))
            ->addCloseButton()
            ->show();
    } else if (store::StoreManager::getInstance()->getItemBalance(itemId_) < 1) {
        InterfaceFactory::showDialog<shop::ShopDialog>(shop::ShopCategory::Item);
    } else {
        activate();
        event::TutorialCustomStepDone.dispatch();
    }
}

void PowerUpItemButton::activate() const {
    event::ActivatePowerUpItem.dispatch(itemId_);
}

void PowerUpItemButton::onActivatePowerUpItem(const std::string& itemId) {
    if (itemId == itemId_) {
        active_ = true;
        focus();
    } else {
        unfocus();
        // Disabled, this button cannot start a second item while another is in use;
        // onDeactivatePowerUpItem() enables it again.
        setEnabled(false);
    }
}

void PowerUpItemButton::onDeactivatePowerUpItem() {
    active_ = false;
    focus();
    setEnabled(true);
}
