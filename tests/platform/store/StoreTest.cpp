/*
 * Checks the store's balances and purchases, along with the events that announce them. The fixture
 * is the catalogue as well as the listener: it starts the store with itself and writes each change
 * it hears as "item balance amount". It also opens the store's database directly, to make writes
 * fail and to alter rows behind the store's back. Changes made on the engine thread are heard at
 * once, those of other threads at the next step.
 */
#include "store/Store.h"

#include "engine/files/Database.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using namespace economy;
using testing::ElementsAre;
using Kind = Product::Kind;

constexpr int MaxInt = std::numeric_limits<int>::max();

class StoreTest : public support::EngineTest, public Catalogue {
protected:
    // The members below are ready before this body runs, so the store can ask for the catalogue
    // and a change can be noted right away.
    StoreTest() {
        store.start("secret", *this);
        for (const char* name : {CurrencyBalanceChangedEvent, GoodBalanceChangedEvent}) {
            engine::Director::instance().events().addCustomListener(
                name, [this](const std::any& payload) {
                    const auto& change = std::any_cast<const BalanceChange&>(payload);
                    heard.push_back(change.itemId + ' ' + std::to_string(change.balance) + ' ' +
                                    std::to_string(change.amountAdded));
                });
        }
    }

    std::vector<Product> getCurrencies() const override {
        return {{Kind::Currency, "", "", "coin"}};
    }

    std::vector<Product> getGoods() const override {
        // An egg costs 2 coins and a box 10, the box holding 6 eggs. The hen has no price and so
        // cannot be bought, though it can be added.
        return {{Kind::Good, "", "", "egg", Quantity{"coin", 2}},
                {Kind::Pack, "", "", "box", Quantity{"coin", 10}, Quantity{"egg", 6}},
                {Kind::Lifetime, "", "", "hen"}};
    }

    // Gives null on success and otherwise the address of one of the fixed errors, so tests compare
    // addresses and not contents.
    const Error* buy(const std::string& itemId) {
        const Error* error = nullptr;
        store.buy(itemId, &error);
        return error;
    }

    Store& store = Store::instance();
    engine::Database storage{"store.sqlite", ""};
    std::vector<std::string> heard;
};

TEST_F(StoreTest, APurchaseTakesThePriceAndGivesTheContentsOrDoesNothing) {
    store.add("coin", 12);
    EXPECT_EQ(buy("box"), nullptr);
    EXPECT_EQ(buy("box"), &Error::InsufficientFunds);
    EXPECT_EQ(buy("hen"), &Error::NotForSale);
    EXPECT_EQ(buy("fox"), &Error::UnknownItem);
    EXPECT_EQ(buy("egg"), nullptr);
    // The box takes 10 of 12 coins, which leaves 2: too few for another box but enough for one
    // egg. The three refused purchases announce nothing.
    EXPECT_THAT(heard, ElementsAre("coin 12 12", "coin 2 -10", "egg 6 6", "coin 0 -2", "egg 7 1"));
}

TEST_F(StoreTest, ThePriceIsKeptWhenTheGoodsCannotBeStored) {
    store.add("coin", 10);
    // The coins can still be written while the eggs are refused, so the purchase fails halfway.
    // Payment and contents have to be undone together, and no event may go out before both are
    // stored.
    storage.run("CREATE TRIGGER refuse BEFORE INSERT ON balances WHEN NEW.item = 'egg' "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    EXPECT_EQ(buy("box"), &Error::StorageFailed);
    EXPECT_EQ(support::capturedLog().take("disk full"), 1);
    EXPECT_EQ(store.balance("coin"), 10);
    EXPECT_THAT(heard, ElementsAre("coin 10 10"));
}

TEST_F(StoreTest, BalancesStopAtTheirLimits) {
    store.add("egg", 3);
    store.add("egg", -5);
    store.setBalance("egg", -1);
    store.add("hen", 2);
    // The amount is what really changed: taking 5 from 3 eggs is heard as -3. Setting a balance of
    // 0 to -1 changes nothing and is not heard, and a lifetime item stops at 1.
    EXPECT_THAT(heard, ElementsAre("egg 3 3", "egg 0 -3", "hen 1 1"));

    store.add("egg", 1);
    // Adding a pack adds its contents, here 6 times the largest int on top of 1 egg. The sum must
    // stop at the limit and not wrap round.
    store.add("box", MaxInt);
    EXPECT_EQ(store.balance("egg"), MaxInt);
}

TEST_F(StoreTest, ABalanceThatWasTamperedWithCountsForNothing) {
    // The digest depends on the balance, the item and the secret. The first change leaves the old
    // digest in place, the second gives the coins an egg row whose digest fits eggs, and the third
    // checks with another secret.
    const std::function<void()> forgeries[] = {
        [&] { storage.run("UPDATE balances SET balance = 999 WHERE item = 'coin'"); },
        [&] {
            storage.run("REPLACE INTO balances SELECT 'coin', balance, digest FROM balances WHERE "
                        "item = 'egg'");
        },
        [&] { store.start("another secret", *this); },
    };
    store.add("egg", 50);
    for (const auto& forge : forgeries) {
        store.setBalance("coin", 5);
        // Returns to the usual secret, and shows that a genuine balance outlasts a restart.
        store.start("secret", *this);
        EXPECT_EQ(store.balance("coin"), 5);
        forge();
        EXPECT_EQ(store.balance("coin"), 0);
        EXPECT_EQ(support::capturedLog().take("not genuine"), 1);
    }
}

TEST_F(StoreTest, ChangesOfOtherThreadsAreHeardOnTheEngineThreadInOrder) {
    // Joining at once makes the order of the changes certain and leaves no other thread running
    // while the list is read.
    std::thread([&] { store.add("coin", 1); }).join();
    EXPECT_THAT(heard, ElementsAre());
    step();
    EXPECT_THAT(heard, ElementsAre("coin 1 1"));

    // Were the older change heard last, a label would be left with a stale balance.
    std::thread([&] { store.add("coin", 1); }).join();
    // Made on the engine thread, this change could be announced at once, but it has to queue
    // behind the one still waiting.
    store.add("coin", 5);
    step();
    EXPECT_THAT(heard, ElementsAre("coin 1 1", "coin 2 1", "coin 7 5"));
}

TEST_F(StoreTest, ChangesWaitWhileEventsAreSwitchedOff) {
    engine::Director::instance().events().setEnabled(false);
    store.add("coin", 1);
    // Several steps pass without delivery, and the change must be neither dropped nor heard more
    // than once afterwards.
    step(3);
    engine::Director::instance().events().setEnabled(true);
    step();
    EXPECT_THAT(heard, ElementsAre("coin 1 1"));
}

} // namespace
