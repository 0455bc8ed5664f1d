/*
 * Draws a balance badge from a circle sprite and an ItemLabel, and recolours the circle as the
 * store reports changes. The item id and the number live in the ItemLabel, which the getters ask,
 * so there is no second copy to keep equal. The store listener is held from onEnter() to onExit().
 */
#include "interfaces/game-scene/sprites/PowerUpItemLabel.h"

#include "components/store/ItemLabel.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float FontSize = 11;
/// Three digits shrink to fit the badge.
constexpr engine::Size TextBox{14, 14};

} // namespace

PowerUpItemLabel* PowerUpItemLabel::create() {
    return engine::create<PowerUpItemLabel>();
}

bool PowerUpItemLabel::init() {
    background_ = engine::Sprite::create();
    background_->setNormalizedPosition(engine::Center);
    addChild(background_);

    label_ = ItemLabel::create();
    label_->setFontName("Marker Felt.ttf");
    label_->setFontSize(FontSize);
    label_->setDimensions(TextBox);
    label_->setShrinksToFit(true);
    label_->setNormalizedPosition(engine::Center);
    addChild(label_);
    return true;
}

void PowerUpItemLabel::onEnter() {
    Node::onEnter();
    balanceListener_ = store::StoreEventDispatcher::getInstance()
                           ->addListener<store::StoreEventListener::GoodBalanceChanged>(
                               [this](const std::string& itemId, int balance, int /*added*/) {
                                   if (itemId == getItemId()) {
                                       updateBackground(balance);
                                   }
                               });
    // Changes made while the badge was off screen reached no listener here, so the colour is
    // brought up to date on each entry.
    updateBackground(getItemBalance());
}

void PowerUpItemLabel::onExit() {
    Node::onExit();
    // The listener captures this, so its handle is given up when the node leaves the screen.
    balanceListener_.reset();
}

void PowerUpItemLabel::setItemId(const std::string& itemId) {
    if (itemId != getItemId()) {
        label_->setItemId(itemId);
        updateBackground(getItemBalance());
    }
}

const std::string& PowerUpItemLabel::getItemId() const {
    return label_->getItemId();
}

int PowerUpItemLabel::getItemBalance() const {
    return label_->getItemBalance();
}

// Exactly 0 hides the number and picks the red circle; a balance of 3 shows it on green.
void PowerUpItemLabel::updateBackground(int balance) {
    label_->setVisible(balance != 0);
    background_->setFrameNamed(balance != 0 ? "ui-circle-green.png" : "ui-circle-red.png");
}
