/*
 * Checks that a reward is announced for a second and then added to the player's stock, and that it
 * is paid even if the announcement is cut short. Each table row sets the stock, shows a
 * RewardDialog and compares stock and events around its end.
 */
#include "common/RewardDialog.h"

#include "components/store/StoreItems.h"
#include "support/game/DialogTest.h"

namespace {

using Rewards = support::DialogTest;

TEST_F(Rewards, EachKindIsAnnouncedForASecondAndThenCreditedOnce) {
    std::string events;
    const auto hearts = event::IncreasingHeart.subscribe([&] { events += "heart"; });
    const auto gems = event::IncreasingGem.subscribe([&] { events += "gem"; });
    // Three lives on top of 19 stop at 20 and still raise one heart event, while a life given to a
    // full stock raises none.
    const struct {
        const RewardDialog::Kind& kind;
        const StoreItemInfo& item;
        int count, before, after;
        const char* text;
        const char* events;
    } cases[] = {
        {RewardDialog::Gem, Item::Gem, 1, 5, 6, "1 gem", "gem"},
        {RewardDialog::Gem, Item::Gem, RewardDialog::NoReward, 5, 5, "No gem", ""},
        {RewardDialog::Life, Item::Life, 3, 19, 20, "3 lives", "heart"},
        {RewardDialog::Life, Item::Life, 1, 20, 20, "1 life", ""},
        {RewardDialog::Life, Item::Life, RewardDialog::NoReward, 5, 5, "No life", ""},
        {RewardDialog::Bird, Item::Bird, 1, 0, 1, "1 bird", ""},
        {RewardDialog::Hammer, Item::Hammer, 2, 1, 3, "2 hammers", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        each.item.set(each.before);
        RewardDialog::openNode(each.kind, each.count)->show();
        advance(0.9F);
        EXPECT_THAT(visibleTexts(), testing::ElementsAre(each.text));
        // Nothing may be credited while the announcement is still showing.
        EXPECT_EQ(each.item.get(), each.before);

        advance(0.2F);
        EXPECT_FALSE(find<RewardDialog>());
        EXPECT_EQ(each.item.get(), each.after);
        EXPECT_EQ(std::exchange(events, ""), each.events);
    }
}

TEST_F(Rewards, APrizeIsNotLostWhenThePlayerLeavesFirst) {
    RewardDialog::openNode<RewardDialog::Gem>(30)->show();
    advance(0.5F);
    // Replaces the scene halfway through the announcement.
    show(engine::Scene::create());
    advance(2);
    EXPECT_EQ(Item::Gem.get(), 30);

    // This dialog is not even shown, yet its 10 gems join the 30.
    RewardDialog::openNode<RewardDialog::Gem>(10);
    step();
    EXPECT_EQ(Item::Gem.get(), 40);
}

} // namespace
