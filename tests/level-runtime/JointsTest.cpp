/*
 * Loads small levels in which a joint links a static hook to a ball, or a gear links two hinges,
 * lets them run and compares places and angles with values worked out by hand. The shared hang()
 * builds the usual pair and returns the ball, while made() and jointCount() show what Box2D really
 * holds. The numbers rest on 32 points to the metre, motor speeds in turns per second, and a y
 * axis that points down in the level's keys but up on stage.
 */
#include "JointEntries.h"
#include "joints/LHPlainJointNodes.h"

using namespace engine;
using namespace levels;
using support::isNear;

namespace {

class LevelJoints : public LevelTest {
protected:
    /// Joins a ball "b" to a hook "a" at (200, 200), and lets that run.
    LHNode& hang(const Map& joint, Vec2 ballPlace, float seconds) {
        // The joint stands before both nodes, so it is read when neither of them exists yet. The
        // damping calms the ball down within the given seconds.
        play({joint, hook("a", 200, 200),
              ball("b", ballPlace.x, ballPlace.y, {{"linearDamping", 2}})});
        advance(seconds);
        return node("b");
    }

    /// Two balls on axles, the first one driven, and a gear between them.
    static List gearTrain(const char* secondAxle = "LHRevoluteJoint") {
        const Map motor{{"enableMotor", true}, {"motorSpeed", 0.25}, {"maxMotorTorque", 100}};
        return {hook("p", 100, 100),
                ball("a", 100, 100),
                hook("q", 200, 100),
                ball("b", 200, 100),
                entry("LHRevoluteJoint", "first",
                      with({{"spriteAUUID", "p"}, {"spriteBUUID", "a"}}, motor)),
                entry(secondAxle, "second", {{"spriteAUUID", "q"}, {"spriteBUUID", "b"}}),
                joint("LHGearJoint",
                      {{"jointAUUID", "first"}, {"jointBUUID", "second"}, {"gearRatio", 2}})};
    }

    b2Joint* made() { return node<LHJointNode>("joint").getJoint(); }
    int jointCount() { return LHScene::of(&world())->getBox2dWorld()->GetJointCount(); }
};

TEST_F(LevelJoints, ARodHoldsItsLengthAndASpringSags) {
    // No length is given, so the rod keeps the 50 points between the two starting places.
    EXPECT_TRUE(isNear(hang(joint("LHDistanceJoint"), {200, 150}, 2).position(), {200, 150}, 0.5F));

    // At 1 Hz a weight sags by g / (2 pi)^2, which is 8.1 points.
    const Map spring = joint("LHDistanceJoint", {{"frequency", 1}, {"dampingRatio", 0.7}});
    EXPECT_TRUE(isNear(hang(spring, {200, 150}, 3).position(), {200, 141.9F}, 0.3F));
}

TEST_F(LevelJoints, AHingeTurnsAndStopsClockwise) {
    const Map motor{{"enableMotor", true}, {"motorSpeed", 0.25}, {"maxMotorTorque", 100}};
    EXPECT_NEAR(hang(joint("LHRevoluteJoint", motor), {200, 200}, 1).rotation(), 90, 1);

    const Map limited =
        joint("LHRevoluteJoint", {{"enableLimit", true}, {"lowerAngle", -30}, {"upperAngle", 45}});
    // To the right of the hook the ball falls clockwise, which counts as positive, and to the left
    // it falls the other way.
    EXPECT_NEAR(hang(limited, {260, 200}, 2).rotation(), 45, 2.5);
    EXPECT_NEAR(hang(limited, {140, 200}, 2).rotation(), -30, 2.5);
}

TEST_F(LevelJoints, ASlideRunsAlongItsAxisUpToItsLimit) {
    const Map slide = joint("LHPrismaticJoint", {{"axis", "{3,-4}"},
                                                 {"enablePrismaticLimit", true},
                                                 {"lowerTranslation", -10},
                                                 {"upperTranslation", 50}});
    // The axis counts by its direction alone: {3,-4} becomes (0.6, 0.8) on stage. The weight
    // slides back to -10 along it, by (-6, -8).
    EXPECT_TRUE(isNear(hang(slide, {200, 200}, 2).position(), {194, 192}, 0.5F));

    const Map driven = with(
        slide, {{"enablePrismaticMotor", true}, {"prismaticMotorSpeed", 1}, {"maxMotorForce", 99}});
    // One metre per second for one second is 32 points, or (19.2, 25.6) along the axis. Two more
    // seconds would pass the limit of 50, so the ball stops (30, 40) from the hook.
    EXPECT_TRUE(isNear(hang(driven, {200, 200}, 1).position(), {219.2F, 225.6F}, 0.5F));
    advance(2);
    EXPECT_TRUE(isNear(node("b").position(), {230, 240}, 0.5F));
}

TEST_F(LevelJoints, AWheelSpinsCounterClockwiseOnASpring) {
    const Map axle = joint("LHWheelJoint", {{"axis", "{0,5}"},
                                            {"enableWheelMotor", true},
                                            {"wheelMotorSpeed", 0.1},
                                            {"wheelMaxMotorForce", 100},
                                            {"wheelFrequencyHz", 1},
                                            {"wheelDampingRatio", 0.7}});
    const LHNode& wheel = hang(axle, {200, 200}, 3);
    // A tenth of a turn per second for three seconds makes 108 degrees.
    EXPECT_NEAR(wheel.rotation(), -108, 1);
    EXPECT_TRUE(isNear(wheel.position(), {200, 191.9F}, 0.3F));
}

TEST_F(LevelJoints, AWeldIsRigidUnlessItHasAFrequency) {
    EXPECT_NEAR(hang(joint("LHWeldJoint"), {220, 200}, 2).rotation(), 0, 0.5);
    EXPECT_GT(hang(joint("LHWeldJoint", {{"frequency", 2}}), {220, 200}, 2).rotation(), 10);
}

TEST_F(LevelJoints, APulleyLiftsTheLighterSideByItsRatio) {
    // The ground anchors are in design coordinates: x = 100 is 144 in the window, straight above
    // the first ball.
    play({ball("a", 144, 150, {{"genericFixture", solid({{"density", 2}})}}), ball("b", 344, 150),
          joint("LHPulleyJoint",
                {{"groundAnchorA", "{100,20}"}, {"groundAnchorB", "{300,20}"}, {"ratio", 2}})});
    advance(0.5F);
    const float fall = 150 - node("a").position().y;
    EXPECT_GT(fall, 10);
    EXPECT_TRUE(isNear(node("b").position(), {344, 150 + fall / 2}, 0.3F));
}

TEST_F(LevelJoints, AGearCouplesTwoAxlesAndEndsWithEither) {
    for (const char* leaver : {"first", "second", "p", "b"}) {
        SCOPED_TRACE(leaver);
        play(gearTrain());
        advance(1);
        // The driven ball turns by 90 degrees, and the ratio of 2 leaves half of that for the
        // other one, in the opposite sense.
        EXPECT_NEAR(node("b").rotation(), -45, 1);

        const RefPtr gear(&node<LHJointNode>("joint"));
        node<Node>(leaver).removeFromParent();
        EXPECT_EQ(gear->getJoint(), nullptr);
        // The gear goes together with the joint that was lost, so one of the three joints remains.
        EXPECT_EQ(jointCount(), 1);
        step(2);
    }
}

TEST_F(LevelJoints, WhatBox2DCouldNotTakeIsNotMade) {
    for (const Map& bad :
         {joint("LHRevoluteJoint", {{"spriteAUUID", "b"}}), rope(50, {{"spriteAUUID", "b"}}),
          joint("LHWeldJoint", {{"spriteAUUID", "world"}}), joint("LHPulleyJoint", {{"ratio", 0}}),
          joint("LHPrismaticJoint"), joint("LHWheelJoint"), joint("LHGearJoint")}) {
        hang(bad, {200, 150}, 0.1F);
        EXPECT_EQ(made(), nullptr) << bad.at("nodeType").asString();
    }
    // Box2D's gears accept only revolute and prismatic joints.
    play(gearTrain("LHWeldJoint"));
    EXPECT_EQ(made(), nullptr);
}

TEST_F(LevelJoints, AJointWaitsForItsNodesAndLeavesWithABody) {
    const Map anchors{{"relativePosA", "{10,10}"}};
    play({joint("LHRevoluteJoint", anchors), with(hook("a", 200, 200), {{"scale", "{2,0.5}"}})});
    step();
    ASSERT_EQ(made(), nullptr);

    LHNodeProtocol::createLHNodeWithDictionary(Value(ball("b", 220, 150)), &world());
    step(2);
    ASSERT_NE(made(), nullptr);
    // The hook's scale turns the offset {10,10} into (20, 5), and its y points down: 200 + 20 and
    // 200 - 5.
    EXPECT_TRUE(isNear(LHScene::pointFromMeters(made()->GetAnchorB()), {220, 195}));
    EXPECT_TRUE(isNear(node<LHJointNode>("joint").getAnchorA(), {220, 195}));

    // The reference keeps the joint's node alive, so that it can still be asked after it has left.
    const RefPtr held(&node<LHJointNode>("joint"));
    node("b").removeFromParent();
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_EQ(held->getJoint(), nullptr);
    EXPECT_EQ(jointCount(), 0);
}

} // namespace
