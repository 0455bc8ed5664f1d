/*
 * Checks the shop's catalogue, purchases paid in gems, the limits on lives, and the events that
 * report a changed balance. Balances are changed through the item objects, the shop or the life
 * manager, and the tests read the same items back, so these routes must agree. For the events,
 * listeners write their letters into one string, which shows who was called and in what order.
 */
#include "common/life-button/LifeManager.h"
#include "components/store/StoreItems.h"
#include "components/store/StoreManager.h"
#include "support/game/GameTest.h"

namespace {

using Handle = store::StoreEventDispatcher::Handle;

class EconomyTest : public support::GameTest {
protected:
    /// A listener to the goods that notes its name, and then does `more`.
    Handle listen(
        char name, std::function<void()> more = [] {}) {
        // The returned handle has to be kept by the caller: once it is reset, the listener is no
        // longer called.
        return dispatcher->addListener<store::StoreEventListener::GoodBalanceChanged>(
            [this, name, more](const std::string&, int, int) {
                calls += name;
                more();
            });
    }

    std::string callsOfOneChange() {
        calls.clear();
        ++Item::Bird;
        return calls;
    }

    const store::StoreManager* shop = store::StoreManager::getInstance();
    store::StoreEventDispatcher* dispatcher = store::StoreEventDispatcher::getInstance();
    std::string calls;
};

TEST_F(EconomyTest, TheCatalogueAnswersForPacksAndForNothingElse) {
    // An unknown pack gives -1 and an empty name. "bird" without an amount is no pack, yet it has
    // a price of its own, 999.
    const std::tuple<const char*, int, const char*, int> rows[] = {
        {"bird 7", 7, "bird", 200},   {"hammer 10", 10, "hammer", 200}, {"life 1", 1, "life", 10},
        {"life 20", 20, "life", 200}, {"life 0", -1, "", -1},           {"bird", -1, "", 999},
        {"gem", -1, "", -1},          {"unlimited_lives", -1, "", -1},
    };
    for (const auto& [itemId, amount, good, price] : rows) {
        SCOPED_TRACE(itemId);
        EXPECT_EQ(shop->getPackAmount(itemId), amount);
        EXPECT_EQ(shop->getPackItemId(itemId), good);
        EXPECT_EQ(shop->getLocalPrice(itemId), price);
    }
    EXPECT_EQ(shop->getUnlockLevel("bird"), 16);
    EXPECT_EQ(shop->getUnlockLevel("life"), -1);
}

TEST_F(EconomyTest, GemsBuyPacksUntilTheyRunOut) {
    // Ten hammers cost 200 and leave 40 gems. Five lives are then refused with an error, while
    // four use up the 40: 20 - 5 + 4 = 19 lives.
    Item::Gem = 240;
    shop->addItemBalance("life", -5);
    const economy::Error* error = nullptr;

    shop->buyItem("hammer 10", &error);
    EXPECT_EQ(error, nullptr);
    // The postfix operator returns the balance from before the change, 10, and leaves 9.
    EXPECT_EQ(Item::Hammer--, 10);
    EXPECT_EQ(Item::Hammer.get(), 9);

    LifePack::at(5).buy(&error);
    EXPECT_NE(error, nullptr);
    LifePack::at(4).buy(&error);
    EXPECT_EQ(Item::Life.get(), 19);
    EXPECT_EQ(Item::Gem.get(), 0);
}

TEST_F(EconomyTest, LivesStayBetweenNoneAndTheMaximum) {
    const LifeManager* lives = LifeManager::getInstance();
    // From 20 lives, 2 less is 18, and 3 more would be 21 but stops at 20. In the same way 21 less
    // ends at 0, not at -1.
    EXPECT_EQ(lives->decreaseLives(2), 18);
    EXPECT_EQ(lives->increaseLives(3), 20);
    Item::Life = 25;
    EXPECT_EQ(lives->increaseLives(1), 20);
    EXPECT_EQ(Item::Life.get(), 20);
    EXPECT_EQ(lives->decreaseLives(21), 0);
    EXPECT_FALSE(lives->hasFullLives());
    ItemPack::UnlimitedLives = 1;
    // Unlimited lives count as full even though the balance is 0.
    EXPECT_TRUE(lives->hasFullLives());
}

TEST_F(EconomyTest, AListenerHearsItsKindForAsLongAsItsHandleIsKept) {
    Handle a = listen('a');
    Handle b = listen('b');
    Handle c = listen('c');
    Handle d = listen('d');
    // Gems are not reported to listeners for goods, so nobody writes a letter.
    Item::Gem += 1;
    EXPECT_EQ(calls, "");
    EXPECT_EQ(callsOfOneChange(), "abcd");

    b.reset();
    // Removal does not keep the order of the rest: without b, d is heard before c.
    EXPECT_EQ(callsOfOneChange(), "adc");
    dispatcher->removeListener(a);
    EXPECT_EQ(callsOfOneChange(), "dc");
}

TEST_F(EconomyTest, ListenersMayComeAndGoDuringADispatch) {
    Handle late;
    // The handles are captured by reference because a and b get their values only after listen has
    // returned.
    Handle a = listen('a', [&] { dispatcher->removeListener(a); });
    Handle b = listen('b', [&] {
        b.reset();
        late = listen('l');
    });
    Handle c = listen('c');
    // A listener added during a dispatch is still heard in that dispatch. In the next one c and l
    // remain; just their number is compared, as their order is left open.
    EXPECT_EQ(callsOfOneChange(), "abcl");
    EXPECT_EQ(callsOfOneChange().size(), 2U);
}

} // namespace
