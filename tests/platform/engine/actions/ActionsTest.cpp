/*
 * Runs actions on a node by stepping frames by hand, then checks the order of steps, the time used
 * and the end values. Instant steps append letters to the fixture's string, so its contents record
 * which steps ran and in what order. Timed steps are judged by where the node stands after a known
 * amount of time. The easing curves are checked by themselves, as plain functions without a node.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace engine::actions {
namespace {

using support::isNear;

class ActionsTest : public support::EngineTest {
protected:
    FiniteAction* note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node* node = shown(Node::create());
    std::string notes;
};

TEST_F(ActionsTest, AnInstantActionWaitsForTheNextUpdateAndIsThenLetGo) {
    const WeakPtr<Action> action = node->runAction(call([&] {
        notes += 'a';
        // Started from inside a running action, this one must wait for the following update, so
        // the first step leaves just "a".
        node->runAction(note('b'));
    }));
    EXPECT_EQ(notes, "");
    step();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(action.get(), nullptr);
    step();
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->actionCount(), 0U);
}

TEST_F(ActionsTest, ALongFrameSkipsNoStep) {
    node->runAction(sequence({
        note('a'),
        sequence({delay(0.01F), note('b'), moveBy(0.02F, {10, 0})}),
        repeat(sequence({note('c'), delay(0.01F)}), 3),
        together({note('d'), moveBy(0.04F, {0, 5})}),
        moveBy(0.2F, {20, 0}),
        note('e'),
    }));
    // One frame of 0.2 s covers 0.03 s of delay and move, three rounds of 0.01 s and 0.04 s
    // together, which is 0.1 s. The other 0.1 s is half of the last move, so x is 10 + 10 = 20.
    step(1, 0.2F);
    EXPECT_EQ(notes, "abcccd");
    EXPECT_TRUE(isNear(node->position(), {20, 5}));
    step(1, 0.2F);
    EXPECT_EQ(notes, "abcccde");
    EXPECT_TRUE(isNear(node->position(), {30, 5}));
}

TEST_F(ActionsTest, StoppingEndsASequenceAfterTheInstantStepsThatStandTogether) {
    // Removing the node stops its actions, yet 'a' still runs because no time passes between the
    // two steps. The delay is where the sequence ends, so 'b' is never reached.
    node->runAction(sequence({removeSelf(), note('a'), delay(0.01F), note('b')}));
    step(2, 0.2F);
    EXPECT_EQ(notes, "a");
}

TEST_F(ActionsTest, AnEndlessRepeatKeepsTheTimeLeftOver) {
    node->runAction(repeatForever(sequence({rotateBy(0.07F, 7), note('x')})), 3);
    // Ten frames make 1 s, and 1 / 0.07 gives 14 full rounds with 0.02 s over: 14 * 7 + 2 = 100
    // degrees. Starting each round at a frame boundary would lose that remainder.
    step(10, 0.1F);
    EXPECT_NEAR(node->rotation(), 100, 0.01);
    EXPECT_EQ(notes.size(), 14U);

    node->stopActionsWithTag(3);
    step();
    EXPECT_NEAR(node->rotation(), 100, 0.01);
}

TEST_F(ActionsTest, ChangesStartFromTheNodeAndEndExactlyOnTarget) {
    node->setRotation(350);
    node->setScale(2);
    node->runAction(together({rotateTo(1, 10), scaleTo(1, 0.3F), fadeOut(1),
                              tintTo(1, {55, 255, 0}), moveTo(1, {100, 0}), moveBy(1, {0, 40})}));
    // Thirty steps are half of the second. The angle goes up from 350 through 360 to 10, scale is
    // midway between 2 and 0.3, and the two moves add up to (50, 20).
    step(30);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01) << "the shorter way round";
    EXPECT_NEAR(node->scaleY(), 1.15, 0.001);
    EXPECT_NEAR(node->opacity(), 128, 1);
    EXPECT_TRUE(isNear(node->color(), {155, 255, 128}));
    EXPECT_TRUE(isNear(node->position(), {50, 20}));

    step(30);
    EXPECT_EQ(node->actionCount(), 0U);
    // Compared exactly, so the last step has to set the target itself and not a sum that carries
    // rounding errors.
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->scaleX(), 0.3F);
    EXPECT_EQ(node->opacity(), 0);
}

TEST(EasingTest, CurvesKeepTheirEndsAndBendTheRightWay) {
    struct Case {
        const char* name;
        easing::Curve curve;
        float at;
        float expected;
    };
    // Expected values above 1 or below 0 are the overshoot of the back and elastic curves. The two
    // elastic rows mirror each other: 1 - 1.0625 at 0.4 gives -0.0625 at 0.6.
    const Case cases[] = {
        {"in", easing::in(0.5F), 0.25F, 0.5F},
        {"out", easing::out(0.5F), 0.5F, 0.25F},
        {"backOut", easing::backOut(), 0.58F, 1.1F},
        {"backInOut", easing::backInOut(), 0.24F, -0.1F},
        {"elasticOut", easing::elasticOut(0.8F), 0.4F, 1.0625F},
        {"elasticIn", easing::elasticIn(0.8F), 0.6F, -0.0625F},
    };
    for (const auto& [name, curve, at, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(at), expected, 1e-3);
        EXPECT_NEAR(curve(1), 1, 1e-5);
    }
}

} // namespace
} // namespace engine::actions
