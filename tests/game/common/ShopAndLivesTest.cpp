/*
 * Checks what the player does in the shop, the lives dialog and the options: buying packs,
 * watching videos, connecting accounts and resetting the game. Most tests open one dialog, press
 * its texts and then wait for a Slide or a Ceremony before the next press. A support::Services
 * object stands for the online side. Tests that press before creating one see the failure
 * messages, and the later steps use it to choose the outcome and wait for it with settle().
 */
#include "common/InfoDialog.h"
#include "common/LayoutFile.h"
#include "common/LifeExtensionDialog.h"
#include "common/NoAdsDialog.h"
#include "common/OptionDialog.h"
#include "common/ResetDialog.h"
#include "common/shop-dialog/ShopButton.h"
#include "common/shop-dialog/ShopDialog.h"
#include "common/shop-dialog/ShopItem.h"
#include "components/AudioManager.h"
#include "components/GPreferences.h"
#include "components/store/StoreManager.h"
#include "engine/text/Label.h"
#include "services/Achievements.h"
#include "services/Facebook.h"
#include "services/GooglePlus.h"
#include "support/game/MapTest.h"
#include "support/game/Services.h"

namespace {

using shop::ShopCategory;
using shop::ShopDialog;
using shop::ShopItem;

class ShopAndLivesTest : public support::MapTest {
protected:
    /// Long enough for a message or a reward to come and go.
    static constexpr float Ceremony = 4;

    // Needs an open ResetDialog, since the YES label is looked up inside it and used unchecked.
    // The place is worked out again for the release, so the label has to last through the hold.
    void holdYes(float seconds) {
        const auto labels = findAll<engine::Label>(find<ResetDialog>());
        const auto yes = std::ranges::find(labels, "YES", &engine::Label::string);
        touchDown(placeOf(*yes));
        advance(seconds);
        touchUp(placeOf(*yes));
        advance(2 * Slide);
    }

    /// Waits for the outcome of a sign-in or a reset, and closes its message.
    void acknowledge(support::Services& services) {
        // The order matters: the service answers first, then the busy display and the message need
        // time to change places, and only then does the back press meet the message.
        services.settle();
        advance(Ceremony);
        pressBack();
        advance(Slide);
    }
};

TEST_F(ShopAndLivesTest, APackIsBoughtOnlyWithEnoughGems) {
    // One gem short of two packs at 200, so the first purchase leaves 199 and the second is
    // refused.
    Item::Gem.set(399);
    open(ShopDialog::openNode(ShopCategory::Gem));
    EXPECT_FALSE(shows("7 Birds"));
    pressText("Power-ups");
    // Chooses the bird card, so that the description can show whether buying another pack changes
    // the choice.
    pressText("7 Birds");
    EXPECT_TRUE(shows("Take animals to a selected area"));

    pressText("200");
    EXPECT_EQ(Item::Hammer.get(), 10);
    EXPECT_TRUE(shows("Take animals to a selected area")) << "buying does not choose the card";
    advance(Slide);
    pressText("200");
    advance(Slide);
    EXPECT_TRUE(shows("You don't have enough funds to buy it."));
    EXPECT_EQ(Item::Hammer.get(), 10);
    EXPECT_EQ(Item::Gem.get(), 199);
}

TEST_F(ShopAndLivesTest, ACardMadeForAPackShowsItOnceItHasItsLayout) {
    Item::Hammer = 3;
    // There is no pack with this name, so no card is made.
    EXPECT_EQ(ShopItem::create<ShopItem::ItemPack>(std::string("hammer 11")), nullptr);

    // The argument after the kind's name is passed on when the layout creates its card, so the
    // card knows its pack before the layout is complete.
    auto* card =
        LayoutFile("shop-dialog/ItemPack")
            .withKind<ShopItem, ShopItem::ItemPack>("ShopItem-ItemPack", std::string("hammer 10"))
            .read<ShopItem::ItemPack>();
    ASSERT_TRUE(card);
    show(card);
    // The last text, 3, is the number of hammers the player already owns.
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"10 Hammers", "10", "200", "3"}));
    EXPECT_EQ(card->getItemDescription(), "Destroy the stone platform");
    // A card takes its pack once; building it again is refused, even with the same name.
    EXPECT_FALSE(card->build("hammer 10"));
}

TEST_F(ShopAndLivesTest, ATabButtonLightsUpForTheTabItIsBuiltFor) {
    engine::Node* row = shown(engine::Node::create());
    // Covers both ways to make a button: build() after a plain create(), and create() with the
    // category.
    shop::ShopButton* items = shop::ShopButton::create();
    items->build(ShopCategory::Item);
    shop::ShopButton* gems = shop::ShopButton::create(ShopCategory::Gem);
    row->addChild(items);
    row->addChild(gems);

    for (const auto& [category, lit, dimmed] :
         {std::tuple{ShopCategory::Item, items, gems}, {ShopCategory::Gem, gems, items}}) {
        // One event reaches both buttons: the one for the category turns white and the other is
        // dimmed.
        shop::SwitchTab.dispatch(category);
        EXPECT_EQ(lit->color(), engine::White);
        EXPECT_EQ(dimmed->color(), (engine::Color3{100, 100, 100}));
    }
}

TEST_F(ShopAndLivesTest, VideosBringGemsAndLivesWhenThereAreAny) {
    open(ShopDialog::openNode(ShopCategory::Gem));
    pressText("Watch");
    // No services exist yet, so the press leads to the notice that there are no ads.
    EXPECT_TRUE(advanceTo<NoAdsDialog>(1));
    advance(Ceremony);

    support::Services services(*this);
    services.set("video", "watched");
    pressText("Watch");
    services.settle();
    advance(Ceremony);
    EXPECT_EQ(Item::Gem.get(), 25);

    tap(Outside);
    advance(Slide);
    EXPECT_FALSE(find<ShopDialog>());
    setLives(4);
    open(LifeExtensionDialog::openNode());
    pressText("Watch");
    services.settle();
    advance(Ceremony);
    // A watched video is worth three lives here, 4 + 3 = 7.
    EXPECT_EQ(Item::Life.get(), 7);
}

TEST_F(ShopAndLivesTest, ARefillCostsWhatIsMissingOrLeadsToTheShop) {
    setLives(17);
    // Three lives are missing from 20, so the price is that of the life pack at 3.
    const int price =
        store::StoreManager::getInstance()->getLocalPrice(LifePack::at(3).getItemId());
    // One gem too few sends the player to the shop and leaves the lives alone.
    Item::Gem.set(price - 1);
    open(LifeExtensionDialog::openNode());
    pressText(std::to_string(price));
    advance(Slide);
    EXPECT_TRUE(find<ShopDialog>());
    EXPECT_EQ(Item::Life.get(), 17);

    pressBack();
    advance(Slide);
    // The lives dialog is still open beneath the shop, so the same button can be pressed again
    // with the exact price in hand.
    Item::Gem.give(1);
    pressText(std::to_string(price));
    EXPECT_EQ(Item::Life.get(), 20);
    EXPECT_EQ(Item::Gem.get(), 0);
    // With nothing left to refill, the price disappears.
    EXPECT_FALSE(shows(std::to_string(price)));
}

TEST_F(ShopAndLivesTest, OptionsSwitchTheSoundAndTheAccounts) {
    open(OptionDialog::openNode());
    pressText("MUSIC: ON");
    EXPECT_FALSE(AudioManager::getInstance()->isMusicEnabled());
    pressText("SOUND: ON");
    EXPECT_FALSE(AudioManager::getInstance()->isSoundEnabled());
    EXPECT_TRUE(shows("MUSIC: OFF") && shows("SOUND: OFF"));

    pressText("Facebook");
    // Without a Services object the login fails, and the message has to be closed before the other
    // buttons can be reached.
    support::awaitServices();
    advance(Ceremony);
    EXPECT_TRUE(shows("Failed to connect to Facebook"));
    pressBack();
    advance(Slide);

    support::Services services(*this);
    // The same two buttons connect in the first round and disconnect in the second.
    for (const bool connected : {true, false}) {
        for (const char* account : {"Facebook", "Google"}) {
            pressText(account);
            acknowledge(services);
        }
        ASSERT_TRUE(find<OptionDialog>());
        EXPECT_EQ(facebook::isLoggedIn(), connected);
        EXPECT_EQ(googlePlus::isSignedIn(), connected);
        EXPECT_FALSE(shows(connected ? "CONNECT" : "DISCONNECT"));
    }
    const std::string& bothAccounts = achievement::social_network;
    EXPECT_THAT(services.achievements(), testing::Contains(bothAccounts));
}

TEST_F(ShopAndLivesTest, HastyPressesWhileTheOptionsSlideInLeaveNoBusyOverlayBehind) {
    // One round presses the same account twice, the other presses two different accounts.
    for (const char* second : {"Facebook", "Google"}) {
        OptionDialog* options = OptionDialog::openNode();
        options->show();
        // Too short for the options to have arrived, so both presses fall into the slide.
        advance(0.4F);
        pressText("Facebook");
        pressText(second);
        support::awaitServices();
        advance(Ceremony);
        pressBack();
        advance(Ceremony);
        // Compares the complete list of dialogs, so a leftover overlay or a second message would
        // show up here.
        ASSERT_EQ(findAll<qo::Dialog>(), std::vector<qo::Dialog*>{options}) << second;
        pressBack();
        advance(Slide);
    }
}

TEST_F(ShopAndLivesTest, TheBusyOverlayClosesEvenUnderAnotherMessage) {
    ServiceDialogs dialogs;
    dialogs.showBusyOverlay();
    // Puts a message above the overlay, so the overlay is no longer the topmost dialog when the
    // outcome arrives.
    InfoDialog::openNode()->addCloseButton()->setContent("In between")->show();
    dialogs.showOutcome("Done");
    // Two back presses answer the two messages. An overlay left behind would ignore them and
    // remain in the list below.
    for (int message = 0; message < 2; ++message) {
        advance(Ceremony);
        pressBack();
    }
    advance(Ceremony);
    EXPECT_THAT(findAll<qo::Dialog>(), testing::IsEmpty());
}

TEST_F(ShopAndLivesTest, ATouchOnAPanelGivesItTheFocus) {
    using enum LifeExtensionDialog::Focus;
    const auto* dialog = open(LifeExtensionDialog::openNode());
    for (const auto& [heading, panel] : {std::pair{"Watch a video", Video},
                                         {"Refill all lives", Refill},
                                         {"Ask your friends", Request}}) {
        // Pressing the heading is enough, as a touch anywhere on it counts for its panel.
        pressText(heading);
        EXPECT_EQ(dialog->focus(), panel) << heading;
    }
}

TEST_F(ShopAndLivesTest, AResetNeedsYesToBeHeld) {
    completeLevels(9);
    setLives(2);
    open(OptionDialog::openNode());
    pressText("RESET GAME");
    advance(Slide);
    // Released too early, so nothing is reset and the question stays open for the longer hold that
    // follows.
    holdYes(2.5F);
    EXPECT_EQ(preferences::getLastLevel(), 9);

    holdYes(3.1F);
    advance(Ceremony);
    EXPECT_TRUE(shows("Resetted game"));
    EXPECT_EQ(preferences::getLastLevel(), 0);
    EXPECT_EQ(Item::Life.get(), 20);
    pressBack();
    advance(Slide);
    // Closing the message is what sends the player back to the map.
    EXPECT_THAT(choices_, testing::ElementsAre(CallbackType::PauseWorldMap));
}

TEST_F(ShopAndLivesTest, AResetWithAnAccountDependsOnTheCloud) {
    completeLevels(9);
    support::Services services(*this);
    services.logInToFacebook();
    // With an account connected, the reset must fail as a whole when the cloud cannot be reached,
    // leaving the local progress untouched.
    services.set("cloud", "down");
    open(OptionDialog::openNode());
    pressText("RESET GAME");
    advance(Slide);
    holdYes(3.1F);
    services.settle();
    advance(Ceremony);
    EXPECT_TRUE(shows("Failed to reset game"));
    EXPECT_EQ(preferences::getLastLevel(), 9);

    pressBack();
    advance(Slide);
    services.set("cloud", "up");
    pressText("RESET GAME");
    advance(Slide);
    // A weak pointer watches the question without prolonging its life.
    const engine::WeakPtr question(find<ResetDialog>());
    holdYes(3.1F);
    services.settle();
    advance(Ceremony);
    EXPECT_TRUE(shows("Resetted game"));
    EXPECT_EQ(preferences::getLastLevel(), 0);
    EXPECT_FALSE(question) << "it keeps itself alive only until the answer";
}

} // namespace
