/*
 * Offers ways through a locked gate and shows how far the player has come with them. `showFor`
 * gathers the figures and `openNode` writes them into the labels, while the unlock button's label
 * goes on following the gem balance through a store listener. Paying takes the gems and dispatches
 * `event::GateUnlocked`; storing the unlock and opening the gate are left to `GateSprite`.
 */
#include "interfaces/world-scene/gates/RequireDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/LifeDialog.h"
#include "common/ZoomInButton.h"
#include "common/shop-dialog/ShopDialog.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/store/StoreItems.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/world-scene/gates/GateUtils.h"
#include "services/Facebook.h"
#include "services/FacebookEvents.h"

namespace {

constexpr float ShopDelay = 2;

/// The timer belongs to no node, so the shop comes even if the dialog has gone by then.
void openShopSoon() {
    // Its address is the scheduler's target and its value the key, "1", then "2" and so on, so
    // that one request does not take the place of another.
    static int requests = 0;
    engine::Director::instance().scheduler().schedule(
        &requests, std::to_string(++requests), engine::Timing::once(ShopDelay),
        [](float) { InterfaceFactory::showDialog<shop::ShopDialog>(shop::ShopCategory::Gem); });
}

} // namespace

void RequireDialog::showFor(const Episode& episode) {
    openNode("Unlock " + episode.getName() + " gate", episode, GateUtils::GemPrice,
             GateUtils::RequiredHelps, GateUtils::getCurrentHelp(episode), episode.getGateStars(),
             preferences::getTotalBonus())
        ->show();
}

RequireDialog* RequireDialog::openNode(const std::string& title, const Episode& episode, int gems,
                                       int helpsRequired, int currentHelps, int starsRequired,
                                       int currentStars) {
    auto* dialog = LayoutFile("RequireDialog").open<RequireDialog>();
    dialog->setEpisode(episode);
    // Must be set before the balance is reported below, which is compared with it.
    dialog->price_ = gems;
    dialog->title_->setString(title);
    dialog->priceLabel_->setString(engine::format("%d gems", gems));
    dialog->starsLabel_->setString(engine::format("%d/%d", currentStars, starsRequired));
    dialog->helpsLabel_->setString(engine::format("%d/%d", currentHelps, helpsRequired));
    // The listener only hears of later changes, so the unlock label gets its first text from the
    // current balance here.
    dialog->onCurrencyBalanceChanged(Item::Gem.getItemId(), Item::Gem.get());
    return dialog;
}

bool RequireDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("title", title_)
        .bind("textTicket", helpsLabel_)
        .bind("textGem", priceLabel_)
        .bind("textStar", starsLabel_)
        .bind("textAskHelpButton", askHelpLabel_)
        .bind("textUnlockButton", unlockLabel_)
        .bind("textTry3StarsButton", try3StarsLabel_)
        .bind("askHelpButton", askHelpButton_)
        .bind("unlockButton", unlockButton_)
        .bind("try3StarsButton", try3StarsButton_);
}

void RequireDialog::onNodeLoaded() {
    askHelpButton_->setClickCallback([this] { pressedAskHelp(); });
    unlockButton_->setClickCallback([this] { pressedUnlock(); });
    try3StarsButton_->setClickCallback([this] { pressedTry3Stars(); });
    for (ZoomInButton* button : {askHelpButton_, unlockButton_, try3StarsButton_}) {
        button->useRectFrames();
    }

    askHelpLabel_->setString("Login");
    // Covers a player who is logged in already; the two events cover a login made while the dialog
    // is on screen.
    if (facebook::isLoggedIn()) {
        onLoginDone();
    }
    // New and returning users are reported by separate events, which have the same effect here.
    facebook::event::LogInSuccess.listenWhileOnScreen(this, [this] { onLoginDone(); });
    facebook::event::LogInSuccessNewUser.listenWhileOnScreen(this, [this] { onLoginDone(); });

    balanceListener_ = store::StoreEventDispatcher::getInstance()
                           ->addListener<store::StoreEventListener::CurrencyBalanceChanged>(
                               [this](const std::string& itemId, int balance, int) {
                                   onCurrencyBalanceChanged(itemId, balance);
                               });
}

void RequireDialog::pressedAskHelp() {
    if (isBusy()) {
        return;
    }
    click();
    if (!facebook::isLoggedIn()) {
        // This tap only logs in. Asking for help takes another one, by which time `onLoginDone`
        // has changed the label.
        facebook::logIn();
        return;
    }
    constexpr std::array Gates{LifeDialogType::SpringGate, LifeDialogType::AutumnGate,
                               LifeDialogType::WinterGate};
    // The episode's index selects the kind of dialog, and an index beyond the list opens nothing.
    if (const std::size_t episode = getEpisode().getIndex(); episode < Gates.size()) {
        InterfaceFactory::showDialog<LifeDialog>(Gates[episode]);
    }
}

void RequireDialog::pressedUnlock() {
    if (isBusy()) {
        return;
    }
    click();
    // Tests the balance itself and not what the label says. A balance equal to the price is
    // enough, as it is in `onCurrencyBalanceChanged`.
    if (Item::Gem.get() < price_) {
        // This path does not hide the dialog, so the player can come back to the unlock button
        // after buying gems.
        openShopSoon();
        return;
    }
    // What is left after paying must not turn the label to "Buy gems" on the way out.
    balanceListener_.reset();
    // With 250 gems and a price of 200, 50 remain, which the listener would have reported as too
    // few.
    Item::Gem -= price_;
    // Sent only after the payment, because `GateSprite` stores the gate as open as soon as it
    // hears this.
    event::GateUnlocked.dispatch();
    hide();
}

void RequireDialog::onLoginDone() {
    askHelpLabel_->setString("Ask to help");
}

void RequireDialog::onCurrencyBalanceChanged(const std::string& itemId, int balance) {
    const bool affordable = itemId == Item::Gem.getItemId() && balance >= price_;
    // Runs once from `openNode` and then for each report of the listener, so the text can change
    // either way while the dialog is open: at a price of 200, 199 gems give "Buy gems" and 200
    // give "Unlock".
    unlockLabel_->setString(affordable ? "Unlock" : "Buy gems");
}
