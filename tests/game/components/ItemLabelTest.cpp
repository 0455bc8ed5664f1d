/*
 * Checks the label that shows an item's balance: how it counts towards a new value, shows
 * unlimited lives, recovers after leaving the scene, and treats its format. Labels are set up
 * through custom properties, format before type, and then shown. Balances change behind the
 * label's back, and its text is read after some simulated time.
 */
#include "components/store/ItemLabel.h"

#include "components/store/StoreItems.h"
#include "engine/files/Value.h"
#include "support/game/GameTest.h"

namespace {

class ItemLabelTest : public support::GameTest {
protected:
    ItemLabel* showLabel(const char* type, const char* format = "%d") {
        ItemLabel* label = ItemLabel::create();
        label->onAssignCustomProperty(label, "format", format);
        label->onAssignCustomProperty(label, "type", type);
        return shown(label);
    }
};

TEST_F(ItemLabelTest, CountsToEachNewBalanceWithinASecond) {
    Item::Gem = 5;
    const ItemLabel* label = showLabel("gem");
    EXPECT_EQ(label->string(), "5");

    Item::Gem = 8;
    // Going from 5 to 8, the label has reached 6 after 0.15 seconds and is done by 0.35.
    advance(0.15F);
    EXPECT_EQ(label->string(), "6");
    advance(0.2F);
    EXPECT_EQ(label->string(), "8");

    // The largest int: the way there must neither overflow nor take longer for being so far. The
    // change to the birds must not disturb a label for gems.
    Item::Gem = 2'147'483'647;
    Item::Bird = 3;
    advance(1.05F);
    EXPECT_EQ(label->string(), "2147483647");
}

TEST_F(ItemLabelTest, UnlimitedLivesReplaceTheCountUntilTheyEnd) {
    const ItemLabel* label = showLabel("life");
    Item::Life = 10;
    ItemPack::UnlimitedLives = 1;
    advance(0.5F);
    EXPECT_EQ(label->string(), "∞");
    ItemPack::UnlimitedLives = 0;
    // No time passes here: the number returns as soon as the unlimited lives end.
    EXPECT_EQ(label->string(), "10");
}

TEST_F(ItemLabelTest, CatchesUpWhenItComesBackOnScreen) {
    // The reference keeps the label alive while it has no parent.
    const engine::RefPtr<ItemLabel> label = showLabel("bird");
    // With 0, just the interrupted count has to be completed; with 5, the balance has also moved
    // on while the label was away.
    for (const int whileAway : {0, 5}) {
        Item::Bird += 10;
        advance(0.3F);
        label->removeFromParent();
        Item::Bird += whileAway;
        scene().addChild(label);
        advance(1);
        EXPECT_EQ(label->string(), std::to_string(Item::Bird.get()));
    }
}

TEST_F(ItemLabelTest, AcceptsOnlyFormatsWithOneIntegerConversion) {
    EXPECT_EQ(showLabel("life", "x%03d of 100%%")->string(), "x020 of 100%");
    for (const char* format :
         {"", "lives", "%s", "%n", "%d%d", "%d%", "%%d", "%ld", "%*d", "%2$d", "%999999999d"}) {
        // A refused format falls back to the plain number and logs one message.
        EXPECT_EQ(showLabel("life", format)->string(), "20") << format;
        EXPECT_EQ(support::capturedLog().take("integer conversion"), 1) << format;
    }
}

} // namespace
