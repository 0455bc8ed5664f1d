/*
 * Checks when a power-up can be used, what it does to its target and when it is paid for. The
 * fixture gives two of each, so a count of 1 afterwards means that one was spent and 2 that none
 * was. The bird takes two taps: callBird() chooses it and taps the monkey, and carryTo() taps the
 * goal and waits for the landing, so they must come in that order.
 */
#include "common/shop-dialog/ShopDialog.h"
#include "components/store/StoreItems.h"
#include "interfaces/game-scene/objects/Bird.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "support/game/PlayTest.h"

#include <box2d/b2_body.h>

namespace {

using engine::Vec2;
using testing::Contains;
using PowerUp = GameState::UsingPowerUpItem;

class PowerUps : public support::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The bird unlocks at level 17, so 16 completed levels are just enough; the test of the
        // lock goes back to 15.
        completeLevels(16);
        Item::Bird = 2;
        Item::Hammer = 2;
    }

    void callBird() {
        openLevel(Playground);
        pressPowerUp("bird");
        tap(piece("monkey"));
    }

    /// Sends the bird off, and waits until it has set the monkey down.
    void carryTo(Vec2 point) {
        tap(at(point));
        // Both waits are needed: the monkey is still active before the bird lifts it, so waiting
        // for that alone would end before the flight.
        ASSERT_TRUE(advanceUntil([this] { return !matcher("monkey")->isActive(); }));
        ASSERT_TRUE(advanceUntil([this] { return matcher("monkey")->isActive(); }));
    }

    bool isAnyOn() { return level().getState().hasAny(PowerUp::Activated | PowerUp::SelectTarget); }
    bool birdLeaves() {
        return advanceUntil([this] { return !find<Bird>(); });
    }
};

TEST_F(PowerUps, TheirScriptsGiveOneSpendItAndRunOnlyOnce) {
    for (const auto& [number, item] : {std::pair{6, &Item::Hammer}, std::pair{17, &Item::Bird}}) {
        SCOPED_TRACE(number);
        openLevel(number, true);
        // The level adds one to the two held, and playing it uses that one up. Opening it again
        // must neither add another nor start the script.
        EXPECT_EQ(item->get(), 3);
        EXPECT_TRUE(player_.play(level(), {}).won());
        EXPECT_EQ(item->get(), 2);

        openLevel(number, true);
        EXPECT_EQ(item->get(), 2);
        EXPECT_FALSE(level().getState().has(GameState::TutorialCustom::Enabled));
    }
}

TEST_F(PowerUps, ALockedOneSaysWhenItComesAndAnEmptyOneOpensTheShop) {
    completeLevels(15);
    Item::Hammer = 0;
    openLevel(Playground);
    pressPowerUp("bird");
    advance(Slide);
    EXPECT_THAT(visibleTexts(), Contains("This item is unlocked at level 17"));
    pressBack();
    advance(Slide);

    pressPowerUp("hammer");
    EXPECT_TRUE(find<shop::ShopDialog>());
    EXPECT_FALSE(isAnyOn());
}

TEST_F(PowerUps, TheHammerBreaksOnlyStoneAndIsPaidOnce) {
    openLevel(Playground);
    pressPowerUp("hammer");
    // With the hammer chosen, pressing the bird must not switch over to it.
    pressPowerUp("bird");
    EXPECT_FALSE(level().getState().has(PowerUp::Bird));
    EXPECT_FALSE(button("button-round-green"));
    tap(piece("left"));
    EXPECT_TRUE(piece("left"));
    EXPECT_EQ(Item::Hammer.get(), 2);

    // The choice has been given up by now at no cost, so this is an ordinary tap that leaves the
    // rock whole. The hammer has to be chosen again.
    tap(piece("rock"));
    EXPECT_FALSE(isAnyOn());
    pressPowerUp("hammer");
    tap(piece("rock"));
    EXPECT_TRUE(isAnyOn());
    advance(0.8F);
    EXPECT_FALSE(piece("rock"));
    EXPECT_EQ(Item::Hammer.get(), 1);
}

TEST_F(PowerUps, TheBirdSetsTheAnimalDownAtRestAndIsPaidFor) {
    callBird();
    carryTo({275, 170});
    // The monkey lands about 20 points below the tapped point. The tests that follow therefore aim
    // 18 points above the key and the bubble.
    EXPECT_TRUE(support::isNear(middleOf(piece("monkey")), at({275, 150}), 6));
    EXPECT_LT(matcher("monkey")->getBody()->GetLinearVelocity().Length(), 0.5);
    EXPECT_EQ(Item::Bird.get(), 1);
    EXPECT_FALSE(isAnyOn());
    EXPECT_TRUE(birdLeaves());
    EXPECT_EQ(level().getOutcome(), GameScene::Outcome::Playing);
}

TEST_F(PowerUps, OnlyWhatTheAnimalIsSetDownOnTakesEffect) {
    callBird();
    // The way to this key leads through the bubble and the spinner.
    carryTo({200, 88});
    // The level has two keys, so one left means that the other was taken, while the bubble and the
    // spinner passed on the way are untouched.
    EXPECT_EQ(tagged("KEY").size(), 1U);
    EXPECT_EQ(tagged("BUBBLE").size(), 1U);
    EXPECT_EQ(tagged("SPINNER").size(), 1U);
}

TEST_F(PowerUps, AKeptContactGoesWithItsItem) {
    callBird();
    tap(at({130, 143}));
    // Stops while the monkey is still being carried but already near the bubble. The item then
    // goes before the landing, which must find nothing to act on.
    ASSERT_TRUE(advanceUntil([&] {
        return middleOf(piece("monkey")).distanceTo(at({130, 125})) < 15;
    }));
    tagged("BUBBLE").front()->parent()->removeFromParent();
    advance(0.3F);
    EXPECT_TRUE(matcher("monkey")->isActive());
    EXPECT_FALSE(matcher("monkey")->hasBubble());
}

TEST_F(PowerUps, ABirdThatCarriesNothingCostsNothing) {
    const auto cancel = [&] { pressPowerUp("bird"); };
    const auto eat = [&] { put("monkey", middleOf(piece("banana")) + Vec2{20, 5}); };
    const auto burn = [&] { put("monkey", at({145, 205})); };
    const auto eatTooLate = [&] {
        tap(at({275, 170}));
        eat();
    };
    // The monkey is lost or the bird called off before anything is carried, in the last case with
    // the goal already tapped. Each round opens the level anew, and a later tap must not spend a
    // bird either.
    for (const auto& event : std::vector<std::function<void()>>{cancel, eat, burn, eatTooLate}) {
        callBird();
        ASSERT_TRUE(find<Bird>());
        event();
        step(3);
        EXPECT_FALSE(isAnyOn());
        tap(at({60, 100}));
        EXPECT_EQ(Item::Bird.get(), 2);
    }
    EXPECT_TRUE(birdLeaves());
}

} // namespace
