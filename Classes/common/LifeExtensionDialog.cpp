/*
 * Offers lives by asking friends, by watching a video or by buying a refill, and marks one of the
 * three panels as chosen. updateUI is where the choice changes and where the refill's price and
 * look are worked out, so touches, presses, entry and balance changes all end there. The pressed
 * methods then start the action itself. The bound nodes must be in place before updateUI runs,
 * which is why the first call is at the end of onNodeLoaded.
 */
#include "common/LifeExtensionDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "common/friends/StoredFriends.h"
#include "common/life-button/LifeManager.h"
#include "common/shop-dialog/ShopDialog.h"
#include "components/store/StoreItems.h"
#include "components/store/StoreManager.h"
#include "engine/text/Label.h"
#include "interfaces/InterfaceFactory.h"
#include "services/ads/VideoUtils.h"

namespace {

using enum LifeExtensionDialog::Focus;

constexpr const char* Screen = "Life dialog";
constexpr std::array Panels{Request, Video, Refill};
constexpr engine::Color3 UnavailableTint{166, 166, 166};

/// How many lives a refill would bring.
int missingLives() {
    // Full lives give 0 without looking at the counts. Otherwise, with a maximum of 5 and 2 left,
    // the result is 3.
    const LifeManager* lives = LifeManager::getInstance();
    return lives->hasFullLives() ? 0 : lives->getMaxLives() - lives->getCurrentLives();
}

} // namespace

LifeExtensionDialog* LifeExtensionDialog::openNode() {
    return LayoutFile("LifeExtensionDialog").open<LifeExtensionDialog>();
}

bool LifeExtensionDialog::bindMembers(layout::MemberBinder members) {
    // The indexes must follow the order of Focus, since focusSpriteOf uses the enum's value as the
    // index: Request 0, Video 1, Refill 2. A new panel needs a larger array, a name here and an
    // entry in Panels.
    return FriendRequestDialog::bindMembers(members) ||
           members.bind("focusSpriteRequest", focusSprites_[0])
               .bind("focusSpriteVideo", focusSprites_[1])
               .bind("focusSpriteRefillLives", focusSprites_[2])
               .bind("watchVideoButton", watchVideoButton_)
               .bind("iconWatchVideo", iconWatchVideo_)
               .bind("buyButton", buyButton_)
               .bind("buyLabel", buyLabel_)
               .bind("iconRefillLives", iconRefillLives_);
}

void LifeExtensionDialog::onNodeLoaded() {
    FriendRequestDialog::onNodeLoaded();
    watchVideoButton_->useRectFrames();
    watchVideoButton_->setClickCallback([this] { pressedWatch(); });
    buyButton_->useRectFrames();
    buyButton_->setClickCallback([this] { pressedBuy(); });
    for (const Focus panel : Panels) {
        focusWhenTouched(panel);
    }
    updateUI(Request);
}

engine::Sprite* LifeExtensionDialog::focusSpriteOf(Focus panel) const {
    return focusSprites_.at(static_cast<std::size_t>(panel));
}

// Gives the panel a touch listener of its own, attached to its rim.
void LifeExtensionDialog::focusWhenTouched(Focus panel) {
    engine::Sprite* rim = focusSpriteOf(panel);
    auto* listener = engine::make<engine::SingleTouchListener>();
    listener->onBegan = [this, rim, panel](engine::Touch* touch, engine::Event*) {
        // The bounding box is in the coordinates of the rim's parent, so the touch is converted to
        // that space before the test.
        if (rim->boundingBox().contains(rim->parent()->toNodeSpace(touch->location()))) {
            updateUI(panel);
        }
        // The touch is left to the buttons beneath.
        return false;
    };
    rim->addListener(listener);
}

void LifeExtensionDialog::onEnter() {
    trackScreen(Screen);
    FriendRequestDialog::onEnter();
    // A purchase or a spending elsewhere changes what the refill would show, so the panel is
    // redrawn with the focus left as it was. The handle is kept in a member and reset in onExit,
    // because the callback holds a plain this.
    balanceListener_ = store::StoreEventDispatcher::getInstance()
                           ->addListener<store::StoreEventListener::GoodBalanceChanged>(
                               [this](const std::string&, int, int) { updateUI(focus_); });
    updateUI(focus_);
    // This list takes all stored friends, whereas LifeDialog takes only storedFriends::players().
    showFriendList(storedFriends::all());
}

void LifeExtensionDialog::onExit() {
    FriendRequestDialog::onExit();
    balanceListener_.reset();
}

void LifeExtensionDialog::updateUI(Focus focus) {
    focus_ = focus;
    for (const Focus panel : Panels) {
        focusSpriteOf(panel)->setVisible(panel == focus);
    }

    // The label shows the price of the one-life pack times the missing lives: 3 missing at 10 each
    // reads 30. pressedBuy buys a single pack of that size, so the label matches the charge as
    // long as pack prices grow in proportion.
    const int missing = missingLives();
    const int lifePrice =
        store::StoreManager::getInstance()->getLocalPrice(LifePack::at(1).getItemId());
    // With full lives there is nothing to buy: the button goes and the icon is greyed.
    buyButton_->setVisible(missing > 0);
    buyLabel_->setString(std::to_string(missing * lifePrice));
    iconRefillLives_->setColor(missing > 0 ? engine::White : UnavailableTint);
}

void LifeExtensionDialog::pressedAction() {
    click(Screen, "Ask button");
    updateUI(Request);
    sendRequests();
}

void LifeExtensionDialog::pressedWatch() {
    // A press that comes while the dialog is busy is dropped before it is tracked or moves the
    // rim.
    if (isBusy()) {
        return;
    }
    click(Screen, "Watch video button");
    updateUI(Video);
    VideoUtils::getInstance()->showAdsForLives();
}

void LifeExtensionDialog::pressedBuy() {
    // The last life may have come back while the button was held.
    const int missing = missingLives();
    // Leaving here on 0 also keeps LifePack::at from being asked for an empty pack.
    if (isBusy() || missing == 0) {
        return;
    }
    click(Screen, "Refill button");
    updateUI(Refill);

    // The pointer stays null unless buyItem reports an error. Any error, whatever its kind, opens
    // the shop at the gems.
    const economy::Error* error = nullptr;
    store::StoreManager::getInstance()->buyItem(LifePack::at(missing).getItemId(), &error);
    if (error) {
        InterfaceFactory::showDialog<shop::ShopDialog>(shop::ShopCategory::Gem);
    }
}

void LifeExtensionDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}
