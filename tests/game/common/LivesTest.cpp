/*
 * Checks how lives come back with time, one for every 300 seconds since LastLifeMark, up to 20.
 * showWith() sets the number of lives and the age of the mark before it shows a LifeButton,
 * because the credit for time that has passed is given on entering. After that the button counts
 * down on screen and reacts to the heart events.
 */
#include "common/life-button/LifeButton.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/game/DialogTest.h"
#include "utils/TimeUtils.h"

namespace {

using preferences::key::LastLifeMark;
using testing::Contains;

class Lives : public support::DialogTest {
protected:
    /// Returns the mark.
    int showWith(int lives, int secondsSinceMark) {
        // A negative age puts the mark in the future, as when the clock has been set back.
        const int mark = static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()) -
                         secondsSinceMark;
        Item::Life = lives;
        LastLifeMark.set(mark);
        show(LifeButton::openNode());
        return mark;
    }
};

TEST_F(Lives, EnteringCreditsEveryPeriodThatHasPassed) {
    // After 650 seconds two periods are credited, the mark moves by 600, and the 50 left over give
    // 300 - 50 = 04:10. A mark 200 seconds ahead gives 300 + 200 = 08:20. At 20 lives the mark
    // stays where it is.
    const struct {
        int lives, elapsed, livesAfter, markMovesBy;
        const char* text;
    } cases[] = {
        {5, 53, 5, 0, "04:07"},      {5, 300, 6, 300, "05:00"}, {5, 650, 7, 600, "04:10"},
        {5, 7200, 20, 7200, "FULL"}, {20, 900, 20, 0, "FULL"},  {5, -200, 5, 0, "08:20"},
        {5, -700, 5, 0, "16:40"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.elapsed);
        const int mark = showWith(each.lives, each.elapsed);
        EXPECT_EQ(Item::Life.get(), each.livesAfter);
        EXPECT_EQ(LastLifeMark.get() - mark, each.markMovesBy);
        EXPECT_THAT(visibleTexts(), Contains(each.text));
    }
}

TEST_F(Lives, TheLastLifeComesBackOnScreenAndThePlusSignGoes) {
    // Two seconds short of a full period, so the last life arrives within the test.
    showWith(19, 298);
    const engine::Node* plus = find<LifeButton>()->children().back();
    EXPECT_TRUE(plus->isVisible());
    advance(1.1F);
    EXPECT_THAT(visibleTexts(), Contains("00:01"));
    advance(1.3F);
    EXPECT_THAT(visibleTexts(), testing::UnorderedElementsAre("FULL", "20"));
    EXPECT_FALSE(plus->isVisible());
}

TEST_F(Lives, UnlimitedLivesAreFullAndDoNotRegenerate) {
    ItemPack::UnlimitedLives = 1;
    // 900 seconds would otherwise be worth three lives.
    showWith(5, 900);
    EXPECT_THAT(visibleTexts(), Contains("FULL"));
    EXPECT_EQ(Item::Life.get(), 5);
}

TEST_F(Lives, TheHeartShowsGainsAndLosses) {
    showWith(5, 0);
    const auto* heart = find<engine::SkeletonAnimation>();
    EXPECT_FALSE(heart->isVisible());
    event::IncreasingHeart.dispatch();
    EXPECT_EQ(heart->animationName(), "more");
    event::DecreasingHeart.dispatch();
    EXPECT_EQ(heart->animationName(), "lost");
    EXPECT_TRUE(heart->isVisible());
}

} // namespace
