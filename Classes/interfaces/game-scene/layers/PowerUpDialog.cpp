/*
 * Offers the two power-ups over a level. offer() ties a button to an item id, and a press then
 * leads one of two ways depending on the balance: to the shop when there is none, or to an event
 * that tells the level which item to activate.
 */
#include "interfaces/game-scene/layers/PowerUpDialog.h"

#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "common/shop-dialog/ShopDialog.h"
#include "components/GameEvents.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/game-scene/sprites/PowerUpButton.h"
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"

PowerUpDialog* PowerUpDialog::openNode() {
    return LayoutFile("game-scene/PowerUpDialog")
        .with<PowerUpButton>("PowerUpButton")
        .with<PowerUpItemLabel>("PowerUpItemLabel")
        .open<PowerUpDialog>();
}

bool PowerUpDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("birdButton", birdButton_)
        .bind("hammerButton", hammerButton_)
        .bind("closeButton", closeButton_);
}

void PowerUpDialog::onNodeLoaded() {
    // These are the ids of Item::Bird and Item::Hammer, and have to change together with them.
    offer(birdButton_, "bird");
    offer(hammerButton_, "hammer");
    closeButton_->setClickCallback([this] { onCloseButtonPressed(); });
}

void PowerUpDialog::offer(PowerUpButton* button, const std::string& itemId) {
    button->setItemId(itemId);
    button->setClickCallback([this, button] { onPowerUpPressed(*button); });
}

void PowerUpDialog::onPowerUpPressed(const PowerUpButton& button) {
    if (isBusy()) {
        return;
    }
    // With a balance of 0 the shop opens and this dialog is not hidden, so the player can come
    // back to it.
    if (button.getItemBalance() == 0) {
        InterfaceFactory::showDialog<shop::ShopDialog>(shop::ShopCategory::Item);
        return;
    }
    // Only announces the choice; the balance is not changed here.
    event::ActivatePowerUpItem.dispatch(button.getItemId());
    hide();
}
