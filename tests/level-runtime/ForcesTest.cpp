/*
 * Checks the forces that water and gravity areas put on bodies. The Buoyancy tests call the
 * controller directly, in metres and with results worked out by hand; the LevelForces tests load a
 * pond or areas and watch velocities and places over frames. Water and areas push once a frame,
 * while the world advances in fixed steps of 1/120 s, so several tests check that slow motion and
 * pauses neither lose nor pile up pushes.
 */
#include "LevelTest.h"
#include "engine/scene/Director.h"
#include "forces/LHWater.h"

using namespace engine;
using namespace levels;
using support::isNear;

namespace {

class LevelForces : public LevelTest {};

/// From y = 20 up to y = 120.
Map pond(const Map& keys = {}) {
    // The pond spans x = 84 to 484 around its middle, and valueAt counts from its left side: a
    // body at x = 200 is at 116 there.
    return entry("LHWaves", "pond",
                 with({{"generalPosition", at(284, 70)},
                       {"width", 400},
                       {"height", 100},
                       {"numLines", 40},
                       {"waterDensity", 2},
                       {"splash", true},
                       {"splashH", 20},
                       {"splashW", 100},
                       {"splashT", 30}},
                      keys));
}

Map ofDensity(double density) {
    return {{"genericFixture", solid({{"density", density}})}};
}

/// All that lies below y = 5.
LH_b2BuoyancyController sea() {
    // A point is wet when its distance along the normal is below the offset. The fluid brings its
    // own gravity, so it lifts even in a world that has none.
    LH_b2BuoyancyController fluid;
    fluid.normal = {0, 1};
    fluid.offset = 5;
    fluid.gravity = {0, -10};
    return fluid;
}

TEST(Buoyancy, MeasuresTheWetPartOfAShape) {
    const LH_b2BuoyancyController fluid = sea();
    b2CircleShape circle;
    circle.m_radius = 1;
    b2PolygonShape box;
    box.SetAsBox(2, 1);

    // The box measures 4 by 2 m. Upright at y = 6 it reaches from 4 to 8, so a piece of 2 by 1 is
    // wet, with its middle at 4.5. A dry shape reports zero for both area and centroid.
    const struct {
        const b2Shape& shape;
        float y, degrees, area, centroidY;
    } cases[] = {
        {circle, 7, 0, 0, 0},  {circle, 5, 0, Pi / 2, 5 - 4 / (3 * Pi)},
        {circle, 3, 0, Pi, 3}, {box, 7, 0, 0, 0},
        {box, 5, 0, 4, 4.5F},  {box, 6, 90, 2, 4.5F},
        {box, 1, 30, 8, 1},
    };
    for (const auto& [shape, y, degrees, area, centroidY] : cases) {
        const auto wet = fluid.ComputeSubmergedArea(shape, {{0, y}, b2Rot(toRadians(degrees))});
        EXPECT_NEAR(wet.area, area, 1e-4) << y;
        EXPECT_TRUE(isNear(Vec2{wet.centroid.x, wet.centroid.y}, {0, centroidY})) << y;
    }
}

TEST(Buoyancy, AnEdgeCountsAsItsWetTriangleWithTheSurface) {
    // The triangle's third corner is the surface point (0, 5): the edge from (1, 3) to (3, 3)
    // gives 2 * 2 / 2 = 2. Reversing an edge flips the sign, so the edges of a closed outline add
    // up to its wet area. An edge through the surface is cut there first.
    const struct {
        b2Vec2 from, to;
        float area;
    } cases[] = {
        {{1, 6}, {3, 7}, 0}, {{1, 3}, {3, 3}, 2},  {{3, 3}, {1, 3}, -2},
        {{2, 3}, {2, 9}, 2}, {{2, 9}, {2, 3}, -2},
    };
    for (const auto& [from, to, area] : cases) {
        b2EdgeShape edge;
        edge.SetTwoSided(from, to);
        EXPECT_NEAR(sea().ComputeSubmergedArea(edge, {{0, 0}, b2Rot(0)}).area, area, 1e-4)
            << from.x << ", " << from.y;
    }
}

TEST(Buoyancy, LiftsDragsAndBrakesABodyThatIsAwake) {
    constexpr float Seconds = 0.01F;
    b2World world({0, 0});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.awake = false;
    b2Body& crate = *world.CreateBody(&definition);
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    crate.CreateFixture(&box, 2);
    LH_b2BuoyancyController fluid = sea();
    fluid.velocity = {3, 0};

    // A sleeping body must not be woken by the fluid, or nothing in the water could come to rest.
    fluid.Apply(crate);
    EXPECT_FALSE(crate.IsAwake());

    // Its 4 square metres weigh 8 kg: a lift of 40 N, and a drag of 8 N for each metre a second.
    crate.SetLinearVelocity({1, 0});
    crate.SetAngularVelocity(6);
    fluid.Apply(crate);
    world.Step(Seconds, 1, 1);
    // The fluid flows 2 m/s faster than the crate, so the drag is 16 N and 16 / 8 = 2 m/s². The
    // lift gives 40 / 8 = 5 m/s². The spin loses half its rate each second, 3 of 6.
    EXPECT_NEAR(crate.GetLinearVelocity().x, 1 + 2 * Seconds, 1e-5);
    EXPECT_NEAR(crate.GetLinearVelocity().y, 5 * Seconds, 1e-5);
    EXPECT_NEAR(crate.GetAngularVelocity(), 6 - 3 * Seconds, 1e-5);
}

TEST_F(LevelForces, TurbulenceRollsTheSurfaceAndCarriesBodiesAgainstItsPhase) {
    play({pond({{"turbulence", true},
                {"turbulenceH", 5},
                {"turbulenceL", 10},
                {"turbulenceV", 0.1},
                {"turbulenceVelocity", 1},
                {"splash", false}}),
          ball("cork", 284, 110, ofDensity(0.5))});
    const LHWater& water = node<LHWater>("pond");
    // Read before stepping, because the expected wave starts from it. Sixty frames at 0.1 then add
    // the 6 in the sine. A growing phase moves the crests to the left, and the cork goes with
    // them.
    const float phase = water.waves().at(0).phase;
    step(60);
    EXPECT_NEAR(water.valueAt(30), 5 * std::sin((30 + phase + 6) / 10), 1e-3);
    EXPECT_LT(node("cork").position().x, 274);
}

TEST_F(LevelForces, ALightBodySplashesAndFloatsAndAHeavyOneSinks) {
    play({pond(), ball("cork", 200, 150, ofDensity(0.5)), ball("lead", 400, 280, ofDensity(8))});
    const LHWater& water = node<LHWater>("pond");
    ASSERT_TRUE(advanceUntil([&] { return !water.waves().empty(); }, 1));
    // The splash begins when the middle of the ball reaches the surface at 120, not when its rim
    // touches it.
    EXPECT_NEAR(node("cork").position().y, 120, 4);
    step(3);
    EXPECT_EQ(water.waves().size(), 2U) << "one splash, for as long as it stays in";
    // One splash makes two waves. At x = 116 the cork fell in; 300 is further away than they
    // reach, and the lead, which starts higher, has not landed yet.
    EXPECT_GT(std::abs(water.valueAt(116)), 1);
    EXPECT_EQ(water.valueAt(300), 0);

    advance(8);
    EXPECT_NEAR(node("cork").position().y, 120, 10);
    EXPECT_LT(node("lead").position().y, 0);

    node("cork").removeFromParent();
    // Thirty frames, as many as the pond's splashT, are enough for the last waves to go.
    step(30);
    EXPECT_TRUE(water.waves().empty());
}

TEST_F(LevelForces, NoWaterGivesAForceThatIsNotFinite) {
    for (const Map& keys :
         {Map{{"numLines", 0}}, Map{{"splashT", 0}}, Map{{"splashW", 0}},
          Map{{"turbulence", true}, {"turbulenceH", 5}}, Map{{"scale", "{0,1}"}}}) {
        SCOPED_TRACE(keys.begin()->first);
        play({pond(keys), ball("massless", 284, 80, ofDensity(0))});
        for (int frame = 0; frame < 20; ++frame) {
            // As after a change of its fixtures; the next step gives it a mass again.
            body("massless").ResetMassData();
            // The water pushes while it is visited, so the visit stands between the reset and the
            // step, when the body has no mass. One infinite or undefined force would then spread
            // to its position.
            node<LHWater>("pond").visit(Director::instance().renderer(), {});
            world().step(FrameTime);
        }
        EXPECT_TRUE(body("massless").GetPosition().IsValid());
        EXPECT_TRUE(b2IsValid(body("massless").GetAngle()));
    }
}

/// A square of 64 x 96 points around its middle, which pushes with a force of 32.
Map area(const char* name, Vec2 middle, const Map& keys) {
    return entry("LHAreaGravity", name,
                 with({{"generalPosition", at(middle.x, middle.y)},
                       {"anchor", "{0.5,0.5}"},
                       {"size", "{32,32}"},
                       {"scale", "{2,3}"},
                       {"force", 32}},
                      keys));
}

/// A body of 1 kg.
const Map unitMass{{"genericFixture", Map{}}};
const Map noGravity{{"useGlobalGravity", false}};

TEST_F(LevelForces, GravityAreasPushWhatIsInsideThemOnceAFrame) {
    // The wind spans x = 68 to 132 and y = 112 to 208, which leaves "beside" out. Type 1 pulls to
    // its middle within a circle: "corner" is inside the square but 42 points away, beyond the
    // radius of 32.
    play({area("wind", {100, 160}, {{"direction", "{0,2}"}}),
          area("well", {300, 160}, {{"type", 1}}), ball("blown", 100, 200, unitMass),
          ball("beside", 140, 160, unitMass), ball("drawn", 316, 160, unitMass),
          ball("corner", 330, 190, unitMass)},
         noGravity);
    const auto velocity = [this](const char* name) {
        return Vec2{body(name).GetLinearVelocity().x, body(name).GetLinearVelocity().y};
    };
    step();
    // A force of 32 points is 1 m/s a frame for 1 kg, and the direction's length of 2 doubles it.
    // The ball half way out in the well gets half the force.
    EXPECT_TRUE(isNear(velocity("blown"), {0, 2}));
    EXPECT_TRUE(isNear(velocity("drawn"), {-0.5F, 0}));
    EXPECT_EQ(velocity("beside"), Vec2());
    EXPECT_EQ(velocity("corner"), Vec2());

    world().setPosition({150, 0});
    step();
    EXPECT_TRUE(isNear(velocity("blown"), {0, 4})) << "wherever the view is";
}

TEST_F(LevelForces, AreasPushEveryFrameAtSlowMotionAndNotAtAllWhileTheWorldStandsStill) {
    // The ball starts low in the area, as it rises about 11 points in the first eight frames and
    // has to be inside for each push.
    play({area("wind", {100, 160}, {{"direction", "{0,2}"}}), ball("blown", 100, 120, unitMass)},
         noGravity);
    const auto speed = [this] { return body("blown").GetLinearVelocity().y; };
    world().setTimeScale(0.25F);
    // At a quarter of the speed a frame brings 1/240 s, half a step, so the world steps in every
    // second frame only. Eight frames must still give eight pushes of 2 m/s.
    step(8);
    EXPECT_NEAR(speed(), 8 * 2, 1e-3) << "whether the world stepped in a frame or not";

    world().setTimeScale(0);
    step(10);
    world().setTimeScale(1);
    world().pause();
    step(10);
    EXPECT_NEAR(speed(), 16, 1e-3);
    world().resume();
    step();
    EXPECT_NEAR(speed(), 18, 1e-3) << "one push, not all that it missed";
}

TEST_F(LevelForces, WaterLiftsAsMuchEachFrameAtSlowMotionAndNotAtAllWhileTheWorldStandsStill) {
    // Deep in the water, where the lift does not change as the body rises.
    const auto liftAfterEightFrames = [this](float timeScale) {
        // The ball's top is at 76, which leaves 44 points to the surface at 120, so it stays fully
        // wet throughout.
        play({pond({{"splash", false}}), ball("cork", 284, 60, ofDensity(0.5))}, noGravity);
        world().setTimeScale(timeScale);
        step(8);
        return body("cork").GetLinearVelocity().y;
    };
    const float atFullSpeed = liftAfterEightFrames(1);
    ASSERT_GT(atFullSpeed, 0);
    // At slow motion two pushes fall between two steps and meet the same drag; at full speed
    // each meets the drag that the one before left.
    EXPECT_NEAR(liftAfterEightFrames(0.25F), atFullSpeed, atFullSpeed * 0.05F);

    // The cork is still the one from the slow run, as each call of the lambda loads a new level.
    const float before = body("cork").GetLinearVelocity().y;
    world().setTimeScale(1);
    world().pause();
    step(10);
    EXPECT_EQ(body("cork").GetLinearVelocity().y, before);
    world().resume();
    step();
    const float gained = body("cork").GetLinearVelocity().y - before;
    EXPECT_GT(gained, 0);
    // One frame's lift is roughly an eighth of what eight frames gave. The ten missed pushes
    // together would exceed the whole of it.
    EXPECT_LT(gained, atFullSpeed / 4) << "one frame's lift, not all that it missed";
}

} // namespace
