/*
 * Uses the world map as a player would, by taps, drags and pinches, and checks what opens, what is
 * paid out and what is remembered at the next visit. A test first sets the progress and the items,
 * then opens the map at a level, acts, and lets time pass before it reads the result. After a
 * change of progress the map is opened again. Long waits are made by moving the clock forward, and
 * friends, requests and videos come from support::Services, which a test fills beforehand.
 */
#include "common/NoAdsDialog.h"
#include "common/RewardDialog.h"
#include "common/friends/DynamicAvatar.h"
#include "common/level-dialogs/LevelIntro.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "interfaces/world-scene/boxes/AdsBox.h"
#include "interfaces/world-scene/boxes/GemBox.h"
#include "interfaces/world-scene/boxes/GiftBox.h"
#include "interfaces/world-scene/boxes/MailBox.h"
#include "interfaces/world-scene/boxes/MailDialog.h"
#include "interfaces/world-scene/boxes/SecretItem.h"
#include "interfaces/world-scene/gates/GateSprite.h"
#include "interfaces/world-scene/gates/RequireDialog.h"
#include "interfaces/world-scene/gates/WarpButton.h"
#include "interfaces/world-scene/scenes/EpisodeLayer.h"
#include "interfaces/world-scene/widgets/DynamicAvatarGroup.h"
#include "interfaces/world-scene/widgets/LevelButton.h"
#include "interfaces/world-scene/widgets/MessageButton.h"
#include "interfaces/world-scene/wildlife/AnimalMessage.h"
#include "interfaces/world-scene/wildlife/AnimalSprite.h"
#include "interfaces/world-scene/wildlife/TreeSprite.h"
#include "support/game/MapTest.h"
#include "support/game/Services.h"

namespace {

using engine::Vec2;
using namespace std::chrono_literals;

class WorldMapTest : public support::MapTest {
protected:
    /// Long enough for a box to open and its prize to come and go.
    static constexpr float Ceremony = 5;

    // The number counts within the episode on show, not through the whole game: level 46 is button
    // 10 of Autumn, because Spring ends at 36.
    LevelButton* levelButton(int n) { return &find<EpisodeLayer>()->getLevelButton(n); }

    int episodeOnShow() {
        const auto* layer = advanceTo<EpisodeLayer>();
        // No episode has index -1, so a map that fails to appear makes the comparison fail instead
        // of reading a null pointer.
        return layer ? layer->getEpisode().getIndex() : -1;
    }

    /// Puts the player before the Spring gate with too few stars.
    void standAtTheGate() {
        // One star for each level makes 36, which is not enough to open the gate.
        completeLevels(36, 1);
        openMap(36);
    }

    /// Whether a tap on the gate leads into Autumn; if not, its dialog is closed again.
    bool passesTheGate() {
        tapOnMap(find<GateSprite>());
        advance(Ceremony);
        // A dialog left open would be in the way of the next attempt. After a true result the game
        // stands in Autumn, so trying the Spring gate again needs openMap() first.
        if (find<RequireDialog>()) {
            pressBack();
            advance(Slide);
        }
        return episodeOnShow() == 1;
    }

    /// Gems, lives, hammers and birds, each counted in gift-box prizes.
    static int prizesHeld() {
        // One prize is 30 gems or one of the other items, so 30 gems and 5 lives count as 6. The
        // division drops any remainder, and lives count too, so tests set them to a known number
        // first.
        return Item::Gem.get() / 30 + Item::Life.get() + Item::Hammer.get() + Item::Bird.get();
    }
};

TEST_F(WorldMapTest, OnlyLevelsThatHaveBeenReachedOpen) {
    completeLevels(4);
    WorldScene::Builder().open();
    ASSERT_TRUE(advanceTo<WorldScene>());
    // 284 is the middle across the view: the map opens at the first level not yet completed.
    EXPECT_NEAR(placeOf(levelButton(5)).x, 284, 30);
    // The closed level is tapped first, since the other tap brings up a dialog over the map.
    tap(levelButton(6));
    EXPECT_FALSE(advanceTo<LevelIntro>(1));
    tap(levelButton(5));
    EXPECT_TRUE(advanceTo<LevelIntro>(1));
}

TEST_F(WorldMapTest, TheStoredModeMayLookAtTheLevelPlayedLast) {
    completeLevels(80);
    preferences::key::LastPlayedLevel.set(46);
    preferences::key::LookAtMode.set(LookAtLevel::LastPlayed);
    // Level 0 does not exist, so the stored mode decides where to look. It picks level 46,
    // although the player has got as far as 80.
    openMap(0);
    EXPECT_EQ(episodeOnShow(), 1);
    EXPECT_NEAR(placeOf(levelButton(10)).x, 284, 1);
}

TEST_F(WorldMapTest, ItPansAndPinchesWithinItsBounds) {
    completeLevels(20);
    openMap(10);
    const engine::Node* map = find<EpisodeLayer>();
    // The map's bounds as they appear in the view: the height tells the zoom and the lower left
    // corner tells how far it is panned.
    const auto shownArea = [map] {
        return map->transformToWorld().boundsOf({{}, map->contentSize()});
    };
    EXPECT_NEAR(shownArea().size.height, 320, 0.1);

    const Vec2 start = placeOf(levelButton(10));
    drag(start, start + Vec2{60, 0});
    EXPECT_NEAR(placeOf(levelButton(10)).x, start.x + 60, 15);
    EXPECT_FALSE(advanceTo<LevelIntro>(1)) << "a drag is no tap";

    // The fingers spread tenfold, but the map stops at 480, which is 1.5 times the 320 it fills at
    // least. The pinch back further down must likewise stop at 320.
    pinch({284, 160}, 40, 400);
    EXPECT_NEAR(shownArea().size.height, 480, 0.1);
    // More swipes than the map is long, all to the upper right. Its corner has to stop at the
    // origin and leave no gap.
    for (int swipe = 0; swipe < 8; ++swipe) {
        drag({150, 100}, {450, 250});
    }
    EXPECT_NEAR(shownArea().minX(), 0, 0.5);
    EXPECT_NEAR(shownArea().minY(), 0, 0.5);
    pinch({284, 160}, 400, 20);
    EXPECT_NEAR(shownArea().size.height, 320, 0.1);
}

TEST_F(WorldMapTest, TheGateOpensForStarsButNotBeforeItIsReached) {
    completeLevels(35);
    openMap(36);
    EXPECT_FALSE(passesTheGate());
    // Level 36 is all that changes between the two attempts, so the first one failed for want of
    // reaching the gate.
    completeLevels(36);
    openMap(36);
    EXPECT_TRUE(passesTheGate());

    // Of the first and the last warp button, this takes the one near the left edge, which leads
    // back to Spring.
    tapOnMap(findAll<WarpButton>().front()->position().x < 100 ? findAll<WarpButton>().front()
                                                               : findAll<WarpButton>().back());
    advance(Slide);
    EXPECT_EQ(episodeOnShow(), 0);
}

TEST_F(WorldMapTest, TheGateOpensForThreeHelps) {
    support::Services services(*this);
    services.addFriends(3)
        .addRequest("friend1", "help-spring")
        .addRequest("friend2", "help-spring");
    services.logInToFacebook();
    standAtTheGate();
    EXPECT_FALSE(passesTheGate());

    services.addRequest("friend3", "help-spring");
    // The third help arrives while the game is running, so the map is opened anew and the services
    // settle before the gate is tried.
    openMap(36);
    services.settle();
    EXPECT_TRUE(passesTheGate());
}

TEST_F(WorldMapTest, TheGateOpensAfterADay) {
    standAtTheGate();
    // Two minutes short of a day leave room for the seconds that the attempt itself takes. The
    // next step completes the 24 hours.
    engine::Clock::advance(23h + 58min);
    EXPECT_FALSE(passesTheGate());
    engine::Clock::advance(2min);
    EXPECT_TRUE(passesTheGate());
}

TEST_F(WorldMapTest, TheGateCountsDownInTheUnitsThatSuit) {
    standAtTheGate();
    // Whatever is smaller than the units shown is dropped: 90090 is a day, an hour and 90 seconds,
    // and 86370 is 23:59:30. Minutes and seconds appear only below an hour, as for 3599.
    const std::pair<int, const char*> readings[]{
        {90090, "01d:01h"}, {86370, "23h:59m"}, {3630, "01h:00m"}, {3599, "59:59"}, {7, "00:07"}};
    for (const auto& [secondsLeft, text] : readings) {
        const auto now = static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch());
        // The gate opens 86400 seconds after this time, so it is set back from the wanted end: for
        // 7 seconds left it lies 86393 seconds ago.
        preferences::key::LockedGateBeginTime.set(now + secondsLeft - 86400, Episode::at(0));
        // Entering is when a timer reads the clock at once.
        const engine::RefPtr gate = find<GateSprite>();
        engine::Node* layer = gate->parent();
        gate->removeFromParent();
        layer->addChild(gate);
        EXPECT_TRUE(shows(text)) << text;
    }
    // The last reading left 7 seconds, so 9 run past the end, where the timer has to hide.
    advance(9);
    EXPECT_FALSE(find<TimerSprite>(find<GateSprite>())->isVisible());
}

TEST_F(WorldMapTest, TheGateIsPaidForOnce) {
    // One gem less than the price of 200, so the dialog offers gems for sale instead.
    Item::Gem.set(199);
    standAtTheGate();
    tapOnMap(find<GateSprite>());
    advance(Slide);
    EXPECT_TRUE(shows("Buy gems"));

    // Enough for three payments, so that 450 at the end proves that only one of the three presses
    // was charged. The step comes before the presses so that the dialog can take in the new
    // amount.
    Item::Gem.set(650);
    step();
    for (int press = 0; press < 3; ++press) {
        pressText("Unlock");
    }
    advance(Ceremony);
    EXPECT_EQ(episodeOnShow(), 1);
    EXPECT_EQ(Item::Gem.get(), 450);
}

TEST_F(WorldMapTest, TheGiftBoxGivesOnePrizeEverySixHours) {
    completeLevels(20);
    openMap(9);
    setLives(5);
    tapOnMap(find<GiftBox>());
    // A second tap while the box opens and a third after it has opened must give nothing more: 5
    // lives and one prize make 6.
    tapOnMap(find<GiftBox>());
    advance(Ceremony);
    tapOnMap(find<GiftBox>());
    advance(Ceremony);
    EXPECT_EQ(prizesHeld(), 6);
    EXPECT_TRUE(shows("05h:59m"));

    engine::Clock::advance(6h);
    openMap(9);
    // Lives are set again before counting, so that nothing six hours may have done to them enters
    // the sum.
    setLives(5);
    const int before = prizesHeld();
    tapOnMap(find<GiftBox>());
    // Leaves right after the tap, before the prize has had time to come and go.
    pressBack();
    ASSERT_TRUE(advanceTo<HomeScene>());
    advance(Ceremony);
    EXPECT_EQ(prizesHeld(), before + 1) << "leaving does not lose it";
}

TEST_F(WorldMapTest, EachGemBoxPaysOnce) {
    const auto boxesOnShow = [this] {
        std::vector<GemBox*> boxes = findAll<GemBox>();
        // A box counts as shown only if its parent is visible, so boxes not yet due are left out.
        std::erase_if(boxes, [](GemBox* box) { return !box->parent()->isVisible(); });
        return boxes;
    };
    completeLevels(17);
    openMap(5);
    ASSERT_EQ(boxesOnShow().size(), 1U);
    tapOnMap(boxesOnShow().front());
    tapOnMap(boxesOnShow().front());
    advance(Ceremony);
    // Two quick taps on one box still pay 50 once.
    EXPECT_EQ(Item::Gem.get(), 50);

    completeLevels(18);
    openMap(18);
    // The box paid for earlier no longer counts, so the one on show is new. It is left at once,
    // and its 50 must still arrive.
    ASSERT_EQ(boxesOnShow().size(), 1U);
    tapOnMap(boxesOnShow().front());
    pressBack();
    ASSERT_TRUE(advanceTo<HomeScene>());
    openMap(18);
    EXPECT_EQ(Item::Gem.get(), 100);
    EXPECT_TRUE(boxesOnShow().empty());
}

TEST_F(WorldMapTest, VideoBoxesPayOnlyForAWatchedVideo) {
    openMap(13);
    setLives(5);
    tapOnMap(find<AdsBox>());
    // Without a video the tap only brings a notice, and the totals at the end show that it paid
    // nothing.
    EXPECT_TRUE(advanceTo<NoAdsDialog>());
    advance(Ceremony);

    support::Services services(*this);
    services.set("video", "watched");
    for (const AdsBox* box : findAll<AdsBox>()) {
        tapOnMap(box);
        advance(2);
        // The outcome of the video comes through the services, so they settle before the prize is
        // given its time.
        services.settle();
        advance(Ceremony);
    }
    // The boxes together give 25 gems and 3 lives on top of the 5 set above.
    EXPECT_EQ(Item::Gem.get(), 25);
    EXPECT_EQ(Item::Life.get(), 8);
}

TEST_F(WorldMapTest, ASecretItemIsFoundThreeTimesAtMost) {
    openMap(5);
    setLives(1);
    int finds = 0;
    // The item is not on show at each visit, so the map is opened many times over. More than three
    // finds would fail at the end just as fewer would.
    for (int visit = 0; visit < 250; ++visit) {
        SecretItem* item = find<SecretItem>();
        // Read before the map is replaced. The tag must stay the same from visit to visit, because
        // the finds are stored under the episode and this tag.
        const int tag = item->tag();
        if (item->isVisible()) {
            ++finds;
            tapOnMap(item);
            advance(Ceremony);
        }
        openMap(5);
        ASSERT_EQ(find<SecretItem>()->tag(), tag);
        if (preferences::key::SecretItemCount.get(Episode::at(0), tag) != finds) {
            FAIL() << "a find was not counted";
        }
    }
    EXPECT_EQ(finds, 3);
}

TEST_F(WorldMapTest, TheMailBoxComesWithLevelFive) {
    for (const int lastLevel : {4, 5}) {
        completeLevels(lastLevel);
        openMap(1);
        tapOnMap(find<MailBox>());
        EXPECT_EQ(advanceTo<MailDialog>(2) != nullptr, lastLevel == 5);
    }
}

TEST_F(WorldMapTest, AnimalsTreesAndWaterAnswerToATap) {
    openMap(1);
    // Clears what opening the map has sounded, so that the list below begins with the taps.
    takeSounds();
    tapOnMap(find<AnimalSprite>());
    advance(1);
    tapOnMap(find<AnimalSprite>());
    // The second tap sounds again but must not add a second message.
    EXPECT_EQ(findAll<AnimalMessage>().size(), 1U);
    advance(Ceremony);
    EXPECT_FALSE(find<AnimalMessage>());

    tapOnMap(find<TreeSprite>());
    openMap(36);
    // These are points of the map itself, turned into places on the view because the map is
    // scrolled. Only one water sound is expected, so one of the two taps has to stay silent.
    tap(find<EpisodeLayer>()->toWorldSpace({1760, 200}));
    tap(find<EpisodeLayer>()->toWorldSpace({1600, 290}));
    std::vector<std::string> sounds = takeSounds();
    // The list also holds music, which has nothing to do with the taps.
    std::erase_if(sounds, [](const std::string& sound) { return sound.starts_with("music"); });
    EXPECT_THAT(sounds,
                testing::ElementsAre("effect bear-touch.mp3", "effect bear-touch.mp3",
                                     testing::HasSubstr("tree-impack"), "effect water-touch.mp3"));
}

TEST_F(WorldMapTest, TheLastMonkeySpeaksUpAtTheEndOfTheWorld) {
    openMap(137);
    // A short drag does not reach the end of the map, so the monkey stays quiet; the long one
    // further down gets there.
    drag({400, 40}, {380, 40});
    EXPECT_FALSE(find<AnimalMessage>());
    drag({500, 40}, {100, 40});
    advance(1);
    ASSERT_TRUE(shows("Hey! More levels are coming soon."));
    const auto* text = find<engine::Label>(find<AnimalMessage>());
    EXPECT_LT(placeOf(text).x, placeOf(find<AnimalMessage>()).x) << "it opens towards the middle";
    // The world transform includes all parents, so a flip above the label that is not undone would
    // make this negative.
    EXPECT_GT(text->transformToWorld().xAxis.x, 0) << "and is not mirrored";
}

TEST_F(WorldMapTest, FriendsStandAtTheirNextLevelAndTheirMessagesAreCounted) {
    completeLevels(8);
    support::Services services(*this);
    // Two friends have completed 8 levels and stand with the player at level 9. The third has
    // completed 40, which puts that friend beyond Spring's 36 levels and off this map, so there is
    // one group of three.
    services.addFriends(2, 8).addFriend({"ahead", "Ahead", std::vector(40, 1000)});
    services.addRequest("friend1", "life").addRequest("friend1", "ask-life").logInToFacebook();
    openMap(9);
    EXPECT_EQ(find<engine::Label>(find<MessageButton>())->string(), "2");

    ASSERT_EQ(findAll<DynamicAvatarGroup>().size(), 1U);
    DynamicAvatarGroup* group = find<DynamicAvatarGroup>();
    EXPECT_EQ(group->position().x, levelButton(9)->position().x);
    const std::vector<DynamicAvatar*> avatars = findAll<DynamicAvatar>(group);
    ASSERT_EQ(avatars.size(), 3U) << "the player and two friends";
    const DynamicAvatar* hindmost = avatars.front();
    tap(group);
    advance(0.2F);
    // A tap on the group spreads the avatars out, and a tap elsewhere folds them together again.
    EXPECT_EQ(hindmost->position(), (Vec2{109, 25}));
    tap({284, 310});
    advance(0.2F);
    EXPECT_EQ(hindmost->position(), (Vec2{31, 31}));
}

} // namespace
