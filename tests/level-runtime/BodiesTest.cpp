/*
 * Loads small levels from value maps and checks the Box2D bodies made for their nodes, often by
 * where things come to rest. A typical test lists its entries, has play load them, advances the
 * world, and compares places in points with places in metres, at 32 points to a metre. Geometry
 * that a test draws itself goes through DrawnScene, whose shared outline must be set before play
 * loads the nodes. The expected numbers rest on a ball with a radius of 16 points and a slab of
 * 200 by 20 points around its middle.
 */
#include "LevelTest.h"
#include "engine/core/Random.h"
#include "physics/LHBodyShape.h"
#include "physics/LHBox2dWorld.h"
#include "physics/LHSafeShapes.h"

using namespace engine;
using namespace levels;
using support::isNear;

namespace {

class LevelBodies : public LevelTest {
protected:
    // In the coordinates of the world node, whereas a node's own position is relative to its
    // parent.
    Vec2 bodyAt(const char* name) { return LHScene::pointFromMeters(body(name).GetPosition()); }
};

/// A scene whose subclass entries are nodes with the geometry that a test sets here.
struct DrawnScene : LHScene {
    struct Drawn : LHNode {
        std::vector<Vec2> bodyTriangles() const override { return outline.points; }
        Outline bodyOutline() const override { return outline; }

        // Static because the loader makes the nodes itself, so a test has no instance to hand the
        // points to. Setting it again changes what every Drawn node answers.
        static inline Outline outline;
    };

    // Shape 3 joins the points to a chain, shape 2 takes them in threes as triangles. The call
    // also sets the shared outline, so load its entry before calling it again.
    static Map drawn(int shape, std::vector<Vec2> points, bool closed = false,
                     const Map& physicsChanges = {}) {
        Drawn::outline = {std::move(points), closed};
        return with(slab("drawn", 200, 100, with({{"shape", shape}}, physicsChanges)),
                    {{"subclassNodeType", "Drawn"}});
    }

    void didBeginContact(const LHContactInfo& /*contact*/) override { ++begins; }
    void didEndContact(const LHContactInfo& /*contact*/) override { ++ends; }

    int begins = 0;
    int ends = 0;

    NodeCreator createNodeObjectForSubclassWithName(const std::string&,
                                                    const std::string&) override {
        return loadLevelNode<Drawn>;
    }
};

// The velocity is in metres a second: 5 of them are 160 points, so a ball covers the 24 points to
// its obstacle well within the one second that the tests wait.
Map thrown(const char* name, float x, float y, const char* velocity) {
    return ball(name, x, y, {{"gravityScale", 0}, {"linearVelocity", velocity}});
}

TEST_F(LevelBodies, ABodyWithoutDensityFallsAlsoAfterItsMassIsReset) {
    const Map weightless{{"genericFixture", solid({{"density", 0}})}};
    play({ball("dense", 100, 300), ball("hollow", 200, 300, weightless),
          slab("freed", 400, 300, weightless)});
    EXPECT_EQ(body("hollow").GetMass(), 1);
    // Box2D works the mass out anew from the fixtures, whose density is 0, so the 1 kg from
    // loading is lost and the step has to supply a mass again. SetType does the same reset for the
    // slab.
    body("hollow").ResetMassData();
    body("freed").SetType(b2_dynamicBody);
    step(60);

    // 120 steps of h = 1/120 s under 10 m/s² cover 10 h² (120 * 121 / 2) metres.
    for (const char* name : {"dense", "hollow", "freed"}) {
        EXPECT_NEAR(node(name).position().y, 300 - 32 * 5.041667, 0.01) << name;
    }
}

// Each pair of balls meets one wall from its two sides and stops a radius away: the top at y = 320
// holds them at 304 and 336, the left at x = 44 at 60 and 28.
TEST_F(LevelBodies, TheBoundariesHoldFromBothSides) {
    play({thrown("insideTop", 200, 280, "{0,5}"), thrown("aboveTop", 300, 360, "{0,-5}"),
          thrown("insideBottom", 200, 40, "{0,-5}"), thrown("belowBottom", 300, -40, "{0,5}"),
          thrown("insideLeft", 84, 100, "{-5,0}"), thrown("pastLeft", 4, 200, "{5,0}"),
          thrown("insideRight", 484, 100, "{5,0}"), thrown("pastRight", 564, 200, "{-5,0}")},
         {{"physicsBoundaries", Map{{"general", "{{0,0},{1,1}}"}}}});
    advance(1);

    const std::pair<const char*, Vec2> rests[] = {
        {"insideTop", {200, 304}},   {"aboveTop", {300, 336}},  {"insideBottom", {200, 16}},
        {"belowBottom", {300, -16}}, {"insideLeft", {60, 100}}, {"pastLeft", {28, 200}},
        {"insideRight", {508, 100}}, {"pastRight", {540, 200}}};
    for (const auto& [name, position] : rests) {
        EXPECT_TRUE(isNear(node(name).position(), position, 0.5F)) << name;
    }
    const auto& top =
        *dynamic_cast<b2EdgeShape*>(body("LHPhysicsTopBoundary").GetFixtureList()->GetShape());
    EXPECT_EQ(LHScene::pointFromMeters(top.m_vertex1), (Vec2{44, 320}));
    EXPECT_EQ(LHScene::pointFromMeters(top.m_vertex2), (Vec2{524, 320}));
}

// Box2D does not accept neighbouring chain points within its slop of 0.005 m, or 0.16 points, so
// the repeated point and the one 0.1 points further must go. The balls stop 16 points above and
// below y = 100. Closing three points gives a third edge, while a single point leaves no fixture.
TEST_F(LevelBodies, AChainHoldsFromBothSidesAndSkipsCrowdedPoints) {
    play<DrawnScene>({DrawnScene::drawn(3, {{-100, 0}, {0, 0}, {0, 0}, {0.1F, 0}, {100, 0}}),
                      thrown("above", 150, 140, "{0,-5}"), thrown("below", 250, 60, "{0,5}")});
    advance(1);
    EXPECT_NEAR(node("above").position().y, 116, 0.5);
    EXPECT_NEAR(node("below").position().y, 84, 0.5);

    play<DrawnScene>({DrawnScene::drawn(3, {{0, 0}, {50, 0}, {0, 50}}, true)});
    EXPECT_EQ(body("drawn").GetFixtureList()->GetShape()->GetChildCount(), 3);
    play<DrawnScene>({DrawnScene::drawn(3, {{5, 5}}, true)});
    EXPECT_EQ(fixtureCount(body("drawn")), 0);
}

// The ball starts on the chain's line and so overlaps both windings, yet the scene may hear of one
// begin only. Moving it 100 points up must likewise give a single end.
TEST_F(LevelBodies, ASensorAndAChainTouchOnceThoughTheChainHasTwoWindings) {
    const Map sensing{{"genericFixture", solid({{"sensor", true}})}};
    const Map floating{{"gravityScale", 0}};
    // Which of the chain and the ball is the sensor.
    for (const bool isChain : {true, false}) {
        auto& scene = play<DrawnScene>(
            {DrawnScene::drawn(3, {{-100, 0}, {100, 0}}, false, isChain ? sensing : Map{}),
             ball("ball", 200, 100, isChain ? floating : with(floating, sensing))});
        advance(0.25F);
        EXPECT_EQ(scene.begins, 1) << isChain;
        node("ball").setPosition({200, 200});
        advance(0.25F);
        EXPECT_EQ(scene.ends, 1) << isChain;
    }
}

TEST_F(LevelBodies, OnlyTheLevelsOwnShapesAreBodyShapes) {
    play({ball("ball", 200, 100)});
    b2Fixture* fixture = body("ball").GetFixtureList();
    const LHBodyShape* shape = LHBodyShape::shapeForb2Fixture(fixture);
    ASSERT_TRUE(shape);
    EXPECT_TRUE(LHBodyShape::isLHBodyShape(shape));

    // The user data of a fixture can be any pointer, so a lookup must recognise its own shapes and
    // answer null for the rest.
    int foreign = 0;
    fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(&foreign);
    EXPECT_FALSE(LHBodyShape::shapeForb2Fixture(fixture));
    EXPECT_FALSE(LHBodyShape::isLHBodyShape(&foreign));
    EXPECT_FALSE(LHBodyShape::shapeForb2Fixture(nullptr));
}

TEST_F(LevelBodies, ANodeMadeAtRunTimeTakesABodyFromAValueMap) {
    play({});
    LHNode* added = LHNode::createWithName("added");
    world().addChild(added);
    added->setPosition({100, 200});
    added->setContentSize({32, 32});
    // The radius comes from the content size, 32 / 2 = 16 points or 0.5 m, so the size is set
    // before the body is made.
    added->loadPhysicsFromValueMap(physics(b2_dynamicBody, 1));
    ASSERT_TRUE(added->getBody() && added->getBody()->GetFixtureList());
    EXPECT_EQ(added->getBody()->GetFixtureList()->GetShape()->m_radius, 0.5F);
    EXPECT_TRUE(isNear(LHScene::pointFromMeters(added->getBody()->GetPosition()), {100, 200}));
}

TEST_F(LevelBodies, UnusableGeometryIsDroppedAndTheRestKept) {
    const List good{"{0,0}", "{30,0}", "{0,30}"};
    // In order: too few points, clockwise winding, points on one line, two slivers, a tiny
    // triangle far from the origin, and nine corners where Box2D allows eight. Each shares a body
    // with a good polygon, so a count of 1 means that only the bad one was dropped.
    const List rejected[] = {{"{0,0}", "{30,0}"},
                             {"{0,0}", "{0,30}", "{30,0}"},
                             {"{0,0}", "{30,30}", "{60,60}"},
                             {"{0,0}", "{30,0}", "{30,0.5}"},
                             {"{0,0}", "{30,0}", "{60,0.001}"},
                             {"{90000,0}", "{90002,0}", "{90000,2}"},
                             {"{0,0}", "{9,-2}", "{18,0}", "{24,9}", "{24,18}", "{18,27}", "{9,29}",
                              "{0,27}", "{-6,9}"}};
    for (const List& polygon : rejected) {
        play({ball("oval", 0, 0, {{"shape", 4}, {"ovalShape", List{polygon, good}}})});
        EXPECT_EQ(fixtureCount(body("oval")), 1) << &polygon - rejected;
    }

    // The first three points lie on one line and the seventh belongs to no full triangle, so only
    // the middle three give a fixture. A slab without width and an unknown shape number keep their
    // bodies but get no fixtures.
    play<DrawnScene>(
        {DrawnScene::drawn(2, {{0, 0}, {9, 9}, {18, 18}, {0, 0}, {30, 0}, {0, 30}, {1, 1}}),
         with(slab("empty", 0, 0), {{"size", "{0,20}"}}), slab("unknown", 0, 0, {{"shape", 9}})});
    EXPECT_EQ(fixtureCount(body("drawn")), 1);
    EXPECT_TRUE(covers(node("drawn"), {205, 105}));
    EXPECT_EQ(fixtureCount(body("empty")), 0);
    EXPECT_EQ(fixtureCount(body("unknown")), 0);
}

// Box2D asserts on degenerate polygons, which would end the whole test program, so reaching the
// last lines is the main result. The points fill a turned strip whose thickness is 1e-8 to 1e-3 of
// its length. Both counts must occur, or the tries missed the border between usable and unusable.
TEST(LevelShapes, NoSliverAborts) {
    constexpr int Tries = 20'000;
    int accepted = 0;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const b2Rot turn(Random::real(0, Pi));
        const float length = Random::real(100, 5000);
        const float thickness = length * std::pow(10.0F, Random::real(-8, -3));
        std::vector<b2Vec2> points(Random::integer(3, b2_maxPolygonVertices));
        for (b2Vec2& point : points) {
            point = b2Mul(turn, {Random::real(0, length), Random::real(0, thickness)});
        }
        accepted += LHSafeShapes::polygon(points).has_value();
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, Tries);
}

TEST_F(LevelBodies, SheetBodiesAreInPointsAndMirrorWithTheirSprites) {
    const Map mirrored{{"scale", "{-1,1}"}};
    const Map placed{{"generalPosition", at(200, 100)}, {"nodePhysics", Map{}}};
    play({toy("ramp", "toy-ramp", placed), toy("mirrored", "toy-ramp", with(placed, mirrored)),
          with(slab("box", 0, 0), mirrored), with(ball("disc", 0, 200), mirrored)});
    LHSprite* added = LHSprite::createWithSpriteName("toy-ramp", "toys.png", "levels/", &world());
    added->setPosition({200, 100});

    // At 28 points above the node's middle the ramp ends between 35 and 37 points to its high
    // side, which is the left one and, when mirrored, the right one. The sprite made at run time
    // must match the loaded one.
    for (const auto& [ramp, side] :
         {std::pair(&node<LHSprite>("ramp"), 1.0F), std::pair(added, 1.0F),
          std::pair(&node<LHSprite>("mirrored"), -1.0F)}) {
        EXPECT_TRUE(covers(*ramp, {200 - 62 * side, 128}));
        EXPECT_FALSE(covers(*ramp, {200 + 62 * side, 128}));
        EXPECT_TRUE(covers(*ramp, {200 - 37 * side, 128}));
        EXPECT_FALSE(covers(*ramp, {200 - 35 * side, 128}));
    }
    EXPECT_TRUE(covers(node("box"), {99, 9}));
    EXPECT_EQ(body("disc").GetFixtureList()->GetShape()->m_radius, 0.5F);
    EXPECT_FALSE(LHSprite::createWithFile("toys.png", "levels/", &world())->getBody());
}

TEST_F(LevelBodies, NodeAndBodyFollowEachOtherThroughTheirAncestors) {
    const Map child = with(slab("child", 0, 0), {{"generalPosition", "{0.1,0}"}});
    play(
        {entry("LHNode", "group", {{"generalPosition", at(100, 100)}, {"children", List{child}}})});
    // Zooming the world node must not move bodies: the child stays at 100 + 0.1 * 480 = 148.
    world().setScale(3);
    EXPECT_TRUE(isNear(bodyAt("child"), {148, 100}));

    node("group").setScale(2);
    node("group").setRotation(90);
    node("group").setPosition({200, 200});
    // The child's 48 points double to 96 and turn clockwise to point down, hence 200 - 96 = 104.
    // Node rotation is clockwise in degrees, Box2D's angle counterclockwise in radians, so 90
    // becomes -Pi / 2.
    EXPECT_TRUE(isNear(bodyAt("child"), {200, 104}));
    EXPECT_FLOAT_EQ(body("child").GetAngle(), -Pi / 2);
    EXPECT_TRUE(covers(node("child"), {219, 303}));
    EXPECT_FALSE(covers(node("child"), {221, 303}));

    body("child").SetTransform(LHScene::metersFromPoint({220, 200}), 0);
    step();
    // The way back undoes the group: the body is 20 points right of it, which turns to 20 up and
    // halves to 10. The child's -90 cancels the group's 90.
    EXPECT_TRUE(isNear(node("child").position(), {0, 10}));
    EXPECT_FLOAT_EQ(node("child").rotation(), -90);
}

// A scale of 0.005 would shrink the slab to 1 by 0.1 points, so the old fixture stays. At scale 2
// its top is at 100 + 20, and the halved ball rests 8 higher, at 128. The ball's x of 380 is
// beyond the unscaled slab, which ends at 300.
TEST_F(LevelBodies, RescaledFixturesCollideAndAVanishingScaleIsIgnored) {
    play({slab("slab", 200, 100), ball("ball", 380, 200)});
    node("slab").setScale(0.005F);
    EXPECT_TRUE(covers(node("slab"), {299, 109}));
    node("slab").setScaleXY({-2, 2});
    node("ball").setScale(0.5F);
    advance(2);
    EXPECT_TRUE(isNear(node("ball").position(), {380, 128}, 0.5F));
}

TEST_F(LevelBodies, ABodyGoesWithItsNodeAndTakesItsJointNodesAlong) {
    play({slab("slab", 200, 100), ball("ball", 200, 200), entry("LHNode", "pin")});
    b2RevoluteJointDef joint;
    joint.Initialize(&body("slab"), &body("ball"), b2Vec2_zero);
    joint.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Node*>(&node("pin")));
    world().getBox2dWorld()->CreateJoint(&joint);

    // Destroying a body makes Box2D destroy its joints too, and the node in the joint's user data
    // has to go with them. Only the slab is left, as body and as child.
    node("ball").removeFromParent();
    EXPECT_EQ(world().getBox2dWorld()->GetBodyCount(), 1);
    EXPECT_EQ(world().children().size(), 1U);
}

} // namespace
