/*
 * Hangs a ball from a hook on a rope, cuts the rope with swipes and follows the pieces until they
 * fall, fade or lose a body; the curve of a slack rope is tested by itself, without a level. The
 * levels run in a scene that counts the cuts it is told of. Since hang() starts the ball 100
 * points below the hook, the rope's length decides whether it is slack.
 */
#include "JointEntries.h"
#include "joints/LHRopeJointNode.h"

using namespace engine;
using namespace levels;
using support::isNear;

namespace {

struct CutCounter : LHScene {
    void didCutRopeJoint(LHRopeJointNode*) override { ++cuts; }

    int cuts = 0;
};

class LevelRope : public LevelTest {
protected:
    /// A ball at (200, 160), straight below its hook.
    CutCounter& hang(const Map& rope) {
        return play<CutCounter>({hook("a", 200, 260), ball("b", 200, 160), rope});
    }

    void swipeAt(float y) { drag({150, y}, {250, y}, 2); }
    b2World& physicsWorld() { return *LHScene::of(&world())->getBox2dWorld(); }
    std::vector<LHDrawNode*> strips() {
        return node<LHRopeJointNode>("joint").getChildrenOfType<LHDrawNode>();
    }
};

float lengthOf(const LHRopeCurve& curve) {
    float length = 0;
    for (std::size_t end = 1; end < curve.points().size(); ++end) {
        length += curve.points()[end].distanceTo(curve.points()[end - 1]);
    }
    return length;
}

TEST(RopeCurve, HangsAtItsFullLengthBetweenAnyTwoPoints) {
    const Vec2 start{0, 0};
    for (const Vec2 end : {Vec2{200, 0}, {-150, 80}, {0, -100}, {0.001F, 100}, {3, -100}, start}) {
        SCOPED_TRACE(testing::PrintToString(end));
        const LHRopeCurve curve(start, end, 300, 200);
        EXPECT_NEAR(lengthOf(curve), 300, 1.5);
        // A flipped curve lists its points from the end back to the start.
        EXPECT_TRUE(isNear(curve.points().front(), curve.isFlipped() ? end : start));
        EXPECT_TRUE(isNear(curve.points().back(), curve.isFlipped() ? start : end));
        // Point 100 of 200 segments is the middle one, which must sag below both ends.
        EXPECT_LT(curve.points()[100].y, std::min(end.y, 0.0F));
        EXPECT_NEAR(lengthOf({start, end, 0, 200}), end.length(), 0.1) << "too short, so straight";
    }
    for (const int segments : {1, 0, -5}) {
        EXPECT_EQ(LHRopeCurve(start, {200, 0}, 300, segments).points().size(), 2U);
    }
}

TEST_F(LevelRope, IsSlackUpToItsLengthAndThenHolds) {
    hang(rope(140));
    advance(0.25F);
    // A quarter of a second at 320 points per second squared makes 10 points, well within the 40
    // of slack.
    EXPECT_NEAR(node("b").position().y, 150, 0.5) << "in free fall";
    advance(2);
    EXPECT_NEAR(node("b").position().y, 120, 0.3);
    EXPECT_FALSE(strips().at(0)->vertices().empty());
}

TEST_F(LevelRope, ASwipeAcrossCutsItOnceIntoTwoPieces) {
    const CutCounter& stubborn = hang(rope(100, {{"canBeCut", false}}));
    swipeAt(235);
    EXPECT_EQ(stubborn.cuts, 0);

    const CutCounter& scene = hang(rope(100));
    // Swipes are in window coordinates, so the moved rope now spans y from 140 to 240. The swipe
    // at 250 passes above it, and the one at 215 meets it 25 points below the hook.
    world().setPosition({10, -20});
    swipeAt(250);
    EXPECT_EQ(scene.cuts, 0);
    swipeAt(215);
    swipeAt(215);
    EXPECT_EQ(scene.cuts, 1);

    advance(1);
    EXPECT_LT(node("b").position().y, 50);
    ASSERT_EQ(strips().size(), 2U);
    // The cut went through the third segment of ten.
    EXPECT_NEAR(strips()[0]->vertices().end()[-4].position.y, 230, 0.5);
}

TEST_F(LevelRope, AnUndrawnRopeWithoutThicknessLetsGoWhenCutAndNeverFades) {
    hang(rope(100, {{"shouldDraw", false}, {"thickness", 0}, {"removeAfterCut", true}}));
    swipeAt(235);
    advance(1);
    EXPECT_LT(node("b").position().y, 50);
    // Joints remain a second after the cut although `removeAfterCut` is set; a rope that has faded
    // leaves none.
    EXPECT_EQ(physicsWorld().GetJointCount(), 3);
}

TEST_F(LevelRope, ThePiecesFadeAndTakeTheirBodiesAlong) {
    hang(rope(100, {{"removeAfterCut", true}, {"fadeOutDelay", 2}}));
    swipeAt(235);
    EXPECT_EQ(physicsWorld().GetBodyCount(), 4);
    advance(1);
    // Half of the two seconds has passed, so about half of the alpha of 255 is left.
    EXPECT_NEAR(strips().at(0)->vertices().at(0).color.a, 128, 4);
    advance(1.1F);
    EXPECT_EQ(world().getChildNodeWithName("joint"), nullptr);
    EXPECT_EQ(physicsWorld().GetBodyCount(), 2);
    EXPECT_EQ(physicsWorld().GetJointCount(), 0);
}

TEST_F(LevelRope, ACutRopeSurvivesTheLossOfEitherBody) {
    for (const char* leaver : {"a", "b"}) {
        hang(rope(100));
        swipeAt(235);
        node(leaver).removeFromParent();
        step(2);
        EXPECT_EQ(strips().size(), 1U);
        EXPECT_EQ(physicsWorld().GetJointCount(), 1);
        node<Node>("joint").removeFromParent();
        // The bodies that the cut added go with the rope, and only the hook or the ball is left.
        EXPECT_EQ(physicsWorld().GetBodyCount(), 1);
    }
}

} // namespace
