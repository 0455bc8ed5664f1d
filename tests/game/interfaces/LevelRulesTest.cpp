/*
 * Checks the rules of play by acting on one level and reading back what changed. The fixture opens
 * the level before each test, so no test inherits broken pieces or used items. A test then puts an
 * animal somewhere or taps a piece, lets steps or seconds pass, and looks at pieces, sounds,
 * counters or the physics body. Places written as numbers go through at() to become the points
 * that put() and middleOf() deal in. Taking the sounds also empties their list, so a check covers
 * only what was heard since the one before.
 */
#include "engine/core/Text.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "interfaces/game-scene/objects/Platform.h"
#include "physics/LHBodyShape.h"
#include "services/AchievementManager.h"
#include "skeleton/SkeletonAnimation.h"
#include "support/game/PlayTest.h"
#include "utils/TimeScale.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace {

using engine::Node;
using engine::Vec2;
using support::isNear;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = GameScene::Outcome;

class LevelRules : public support::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        openLevel(Playground);
    }

    /// Has the monkey meet whatever is at a point of the source.
    void visit(Vec2 point) {
        // Callers read the outcome straight after this, so it takes the steps in which the contact
        // is found and acted on.
        put("monkey", at(point));
        step(2);
    }
    void goHome() { visit({70, 265}); }

    // Looked up at each call, so that it belongs to the level now open, also after a test has
    // opened another.
    b2Body& monkeyBody() { return *matcher("monkey")->getBody(); }

    static int counted(const std::string& series) {
        return AchievementManager::getInstance()->getCounter(series);
    }
};

TEST_F(LevelRules, ATapBreaksWoodWithinAFingersReachAndAGroupGoesWhole) {
    tap(middleOf(piece("rock")));
    // The two offsets bracket the reach of a tap: 19 points from the middle is a miss and 15 is a
    // hit, so the limit lies between them.
    tap(middleOf(piece("left")) + Vec2{0, 19});
    EXPECT_THAT(takeSounds(), ElementsAre("effect wrong.wav", "effect wrong.wav"));

    tap(middleOf(piece("left")) + Vec2{0, 15});
    EXPECT_THAT(takeSounds(), ElementsAre("effect break-wood.wav"));
    // Both pieces go with one tap, which makes one sound and counts once.
    EXPECT_FALSE(piece("left") || piece("right"));
    EXPECT_TRUE(piece("rock") && piece("perch"));
    EXPECT_EQ(counted(achievement::wood_breaker), 1);
}

TEST_F(LevelRules, AnimalsEatOnlyTheirOwnFoodAndTheWinWaitsForTheLastBite) {
    ASSERT_FALSE(piece("honey")->children().empty());
    // This strips the honey of its children but leaves the monkey in play, which only the banana
    // ends.
    visit({286, 265});
    EXPECT_THAT(piece("honey")->children(), IsEmpty());
    EXPECT_TRUE(piece("monkey"));

    put("monkey", middleOf(piece("banana")) + Vec2{20, 5});
    advance(5);
    EXPECT_FALSE(piece("monkey") || piece("banana"));
    EXPECT_EQ(level().getOutcome(), Outcome::Playing);

    put("bear", middleOf(piece("honey")) + Vec2{0, 24});
    // By now the bear has gone but the win has not come; it has 4 more seconds to do so.
    advance(0.3F);
    EXPECT_FALSE(piece("bear"));
    EXPECT_EQ(level().getOutcome(), Outcome::Playing);
    EXPECT_TRUE(advanceUntil([&] { return level().getOutcome() == Outcome::Won; }, 4));
    EXPECT_EQ(counted(achievement::fruit_taster), 1);
    EXPECT_EQ(counted(achievement::food_taster), 1);
}

TEST_F(LevelRules, ThreeStarsCountAndAFourthOnlyDisappears) {
    // The spinner is retagged to serve as a star too many. All four must vanish, yet only three
    // sounds and a count of 3 may result.
    dynamic_cast<LHSprite*>(tagged("SPINNER").front())->setTags({"STAR"});
    for (Node* star : tagged("STAR")) {
        put("monkey", middleOf(star));
        step(2);
    }
    EXPECT_THAT(tagged("STAR"), IsEmpty());
    EXPECT_EQ(level().getStarCount(), 3);
    EXPECT_THAT(takeSounds(), ElementsAre("effect get-star-01.wav", "effect get-star-02.wav",
                                          "effect get-star-03.wav"));
}

TEST_F(LevelRules, IceHoldsForThreeSecondsFromTheFirstTouch) {
    // A weak pointer, because the ice is destroyed during the test and its expiry is waited for
    // below.
    const engine::WeakPtr<Node> ice = tagged("ICE").front();
    visit({260, 205});
    // Nothing is heard for 1.9 seconds. By 2.4 the ice has cracked and is hidden but still bears
    // the monkey, and 0.7 seconds later, at about 3.1, the node must be gone. Only then does the
    // monkey fall.
    advance(1.9F);
    EXPECT_THAT(takeSounds(), IsEmpty());
    advance(0.5F);
    EXPECT_THAT(takeSounds(), ElementsAre("effect ice-break.mp3"));
    EXPECT_FALSE(ice->isVisible());
    EXPECT_NEAR(middleOf(piece("monkey")).y, 205, 1);

    ASSERT_TRUE(advanceUntil([&] { return !ice; }, 0.7F));
    advance(0.4F);
    EXPECT_LT(middleOf(piece("monkey")).y, 190);
    EXPECT_EQ(counted(achievement::ice_breaker), 1);
}

TEST_F(LevelRules, MirroredIceCracksUnderOneSkeletonOfItsLengthThenBurstsOnce) {
    auto& ice = *tagged("ICE").front();
    // A negative scale mirrors the ice, and the crack has to take over that sign along with the
    // place and rotation.
    ice.setScaleX(-ice.scaleX());
    // The ice leaves the level a second after it cracks; its place stays.
    Node* place = ice.parent();
    const auto cracks = [this, place] {
        std::vector<engine::SkeletonAnimation*> found;
        for (auto* skeleton : findAll<engine::SkeletonAnimation>(place)) {
            // Only direct children of the place count, so a skeleton nested deeper does not
            // disturb the expected total of one.
            if (skeleton->parent() == place) {
                found.push_back(skeleton);
            }
        }
        return found;
    };
    // Counts every particle system below the place, whatever made it, which is why the burst is
    // checked as a rise by one and not as a total.
    const auto bursts = [this, place] { return findAll<TSParticleSystemQuad>(place).size(); };
    visit({260, 205});
    ASSERT_TRUE(advanceUntil([&] { return !cracks().empty(); }, 2.1F));

    ASSERT_EQ(cracks().size(), 1U);
    const engine::SkeletonAnimation& crack = *cracks().front();
    EXPECT_EQ(crack.animationName(), "animation");
    EXPECT_EQ(crack.skinName(), "130");
    EXPECT_LT(crack.scaleX(), 0);
    EXPECT_EQ(crack.scale(), ice.scale());
    EXPECT_EQ(crack.rotation(), ice.rotation());
    EXPECT_EQ(crack.position(), ice.position());

    const std::size_t before = bursts();
    ASSERT_TRUE(advanceUntil([&] { return cracks().empty(); }, 1));
    EXPECT_EQ(bursts(), before + 1);
}

TEST_F(LevelRules, ABalloonThrowsTheAnimalBackAndSoundsOncePerBounce) {
    visit({390, 230});
    for (int bounce = 1; bounce <= 2; ++bounce) {
        ASSERT_TRUE(advanceUntil([&] { return monkeyBody().GetLinearVelocity().y > 3; }, 1));
        EXPECT_THAT(takeSounds(), ElementsAre("effect bounce.wav"));
        EXPECT_EQ(counted(achievement::jumper), bounce);
        // The animal must have slowed down before the next round: a wait that began while it still
        // rose faster than 3 would end at once and find no second sound.
        advance(0.2F);
    }
}

TEST_F(LevelRules, ABubbleLiftsTheAnimalGentlyUntilItIsTapped) {
    visit({118, 110});
    ASSERT_TRUE(matcher("monkey")->hasBubble());
    EXPECT_THAT(tagged("BUBBLE"), IsEmpty());
    // The monkey was put down off centre, at (118, 110), so this shows that catching the bubble
    // moves it to the bubble's middle.
    EXPECT_TRUE(isNear(middleOf(piece("monkey")), at({130, 125}), 1));
    advance(0.25F);
    EXPECT_GT(monkeyBody().GetLinearVelocity().y, 0);
    // Sets a speed above what the lift allows; a single step has to bring it down to 3.
    monkeyBody().SetLinearVelocity({0, 5});
    step();
    EXPECT_NEAR(monkeyBody().GetLinearVelocity().y, 3, 0.1);

    tap(piece("monkey"));
    EXPECT_THAT(takeSounds(), ElementsAre("effect get-bubble.wav", "effect bust-bubble.mp3"));
    // The bubble was kept as a child of the monkey, so no children means that it is gone. The
    // monkey then sinks again.
    EXPECT_THAT(piece("monkey")->children(), IsEmpty());
    advance(0.25F);
    EXPECT_LT(monkeyBody().GetLinearVelocity().y, 0);
}

TEST_F(LevelRules, ASpinnerIsUsedUpAndDrivesTheAnimalItsWay) {
    visit({175, 125});
    EXPECT_THAT(tagged("SPINNER"), IsEmpty());
    // Moved well away from where the spinner was, the monkey must still be driven: the effect
    // belongs to the animal once the item is used up.
    put("monkey", at({255, 265}));
    advance(0.15F);
    EXPECT_GT(monkeyBody().GetLinearVelocity().x, 1);
}

TEST_F(LevelRules, AHoleSendsTheAnimalToItsPartnerWhichDoesNotSendItBack) {
    visit({420, 120});
    EXPECT_TRUE(isNear(middleOf(piece("monkey")), at({420, 60}), 2));
    // The way out lies 60 points below the way in. After 0.4 seconds the monkey has dropped below
    // 20 instead of being back at 120, and the one sound stands for one passage.
    advance(0.4F);
    EXPECT_LT(middleOf(piece("monkey")).y, 20);
    EXPECT_THAT(takeSounds(), ElementsAre("effect hole.mp3"));
}

TEST_F(LevelRules, AnInactiveAnimalKeepsOneEntryForAContactThatLasts) {
    for (const char* item : {"KEY", "SPINNER", "BUBBLE"}) {
        SCOPED_TRACE(item);
        // Each tag needs a fresh level, since a round burns the monkey and changes the tags of the
        // lava.
        openLevel(Playground);
        put("monkey", at({145, 205}));
        step(2);
        ASSERT_FALSE(matcher("monkey")->isActive());
        // The burning monkey rests on it, so the contact comes again after every step.
        for (Node* lava : tagged("LAVA")) {
            dynamic_cast<LHSprite&>(*lava).setTags({item});
        }
        advance(1);
        // A second of repeated contact must leave one entry and not one per step. Once the monkey
        // is elsewhere the entry has to go too, or it would outlast the contact.
        EXPECT_EQ(level().getContactRules().keptContactCount(), 1U);

        put("monkey", at({60, 150}));
        step(2);
        EXPECT_EQ(level().getContactRules().keptContactCount(), 0U);
    }
}

TEST_F(LevelRules, AnAnimalThatTurnsSensorTouchesAChainOnceThoughItHasTwoWindings) {
    put("monkey", at({265, 265}));
    // Lets the monkey settle, because the chain is laid along the underside that it has at rest.
    advance(0.5F);
    // A chain along the ground that the monkey rests on, such as a drawn shape makes.
    const b2AABB resting = monkeyBody().GetFixtureList()->GetAABB(0);
    const b2BodyDef still;
    b2Body& ledgeBody = *level().getBox2dWorld()->CreateBody(&still);
    LHBodyShape ledge("ledge", ledgeBody);
    // Box2D gives the bounds in metres, while the chain is made from points.
    const Vec2 bottom = LHScene::pointFromMeters({resting.GetCenter().x, resting.lowerBound.y});
    ledge.addChain(std::vector{bottom - Vec2{40, 0}, bottom + Vec2{40, 0}}, false);
    const auto touches = [this, &ledgeBody] {
        int count = 0;
        for (b2ContactEdge* edge = monkeyBody().GetContactList(); edge; edge = edge->next) {
            // Box2D lists a contact as soon as the bounding boxes overlap, so those that do not
            // really touch are left out. The bool adds 0 or 1.
            count += edge->other == &ledgeBody && edge->contact->IsTouching();
        }
        return count;
    };
    step(2);
    EXPECT_EQ(touches(), 1);

    // As when the bird lifts it.
    matcher("monkey")->setActive(false);
    step(2);
    EXPECT_EQ(touches(), 1);
}

TEST_F(LevelRules, EachPairOfHolesHasItsColourWhileColoursLast) {
    // Five pairs, each above and below, coloured from the last pair of the file.
    openLevel(141);
    std::vector<engine::Color3> colours;
    // Pair n is made of holes 2n - 1 and 2n, so pair 5 is hole-9 and hole-10. Counting down
    // follows the order of colouring: white, three tints, and then white again for pair 1, for
    // which no colour is left. That shortage is logged once.
    for (int pair = 5; pair >= 1; --pair) {
        const Node* upper = piece(engine::format("hole-%d/sprite", 2 * pair - 1));
        const Node* lower = piece(engine::format("hole-%d/sprite", 2 * pair));
        EXPECT_EQ(upper->color(), lower->color());
        colours.push_back(upper->color());
    }
    EXPECT_THAT(colours, ElementsAre(engine::Color3{255, 255, 255}, engine::Color3{150, 150, 255},
                                     engine::Color3{150, 255, 150}, engine::Color3{255, 150, 150},
                                     engine::Color3{255, 255, 255}));
    EXPECT_EQ(support::capturedLog().take("function:colorPairs"), 1);
}

TEST_F(LevelRules, KeysStartThePlatformTheDoorAndTheWheel) {
    const Vec2 lift = middleOf(piece("lift"));
    const Vec2 gate = middleOf(piece("gate"));
    advance(1);
    EXPECT_EQ(piece("mill")->rotation(), 0);

    visit({130, 70});
    visit({200, 70});
    goHome();
    advance(1.5F);
    EXPECT_THAT(tagged("KEY"), IsEmpty());
    EXPECT_TRUE(isNear(middleOf(piece("lift")), lift + Vec2{60, 0}, 0.1F));
    EXPECT_TRUE(isNear(middleOf(piece("gate")), gate + Vec2{0, 40}, 0.1F));
    // The mill turns 90 degrees a second; 1.5 seconds and the few steps since its key make about
    // 139.5.
    EXPECT_NEAR(piece("mill")->rotation(), 90 * 1.55, 5);
}

TEST_F(LevelRules, APlatformMakesItsLegsAndNeedsADurationToMove) {
    auto& lift = dynamic_cast<Platform&>(*piece("lift"));
    const Vec2 home = lift.position();
    // The test reads these nodes again after time has passed, so it holds references of its own.
    const engine::RefPtr<Node> start = Node::create();
    const engine::RefPtr<Node> end = Node::create();
    start->setPosition(home);
    end->setPosition(home + Vec2{0, 20});

    for (const float duration : {0.0F, -1.0F}) {
        lift.setInfo(start, end, 2, duration);
        advance(0.5F);
        EXPECT_TRUE(isNear(lift.position(), home));
    }
    lift.setInfo(start, end, 2, 1);
    // One second brings the platform to its end. It must be home again 1.7 seconds later, so the
    // return and any pause have to fit into that.
    advance(1);
    EXPECT_TRUE(isNear(lift.position(), end->position(), 1));
    advance(1.7F);
    EXPECT_TRUE(isNear(lift.position(), home));
}

TEST_F(LevelRules, TheSpeedButtonSlowsPhysicsScoreAndEffectsAlike) {
    // What has left the level is not to be reached by a change of speed.
    put("monkey", middleOf(piece("banana")) + Vec2{20, 5});
    tap(piece("left"));
    advance(5);

    // Each press moves on to the next speed, in the order 0.5, 0.25, 1 and round again. In two
    // seconds at 0.25 the level's time grows by 0.5 and the score falls by 25, which is 50 points
    // per second of level time.
    for (const float speed : {0.5F, 0.25F, 1.0F, 0.5F}) {
        pressSpeed();
        const float time = support::LevelPlayer::timeOf(level());
        const int score = level().getTimeScore();
        advance(2);
        EXPECT_NEAR(support::LevelPlayer::timeOf(level()) - time, 2 * speed, 0.02);
        EXPECT_NEAR(score - level().getTimeScore(), 100 * speed, 1);
    }
    // The loop ends at half speed, so ice that cracks after about 2 seconds now needs about 4:
    // silence at 3.9, the crack by 4.2. The sounds so far are thrown away first.
    put("bear", at({260, 205}));
    takeSounds();
    advance(3.9F);
    EXPECT_THAT(takeSounds(), IsEmpty());
    advance(0.3F);
    EXPECT_THAT(takeSounds(), Contains("effect ice-break.mp3"));
}

} // namespace
