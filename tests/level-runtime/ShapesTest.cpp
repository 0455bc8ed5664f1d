/*
 * Builds small levels from shapes, bezier paths, bone rigs and joints, lets them run and compares
 * positions, vertices or pixels with values worked out by hand. The functions at the top return
 * level entries as maps; a test hands them to play(), moves the level on with advance() and then
 * looks nodes up by name. Level entries count y downwards and the running scene upwards, so signs
 * flip between the two. The showcase renders offscreen because it reads colours back.
 */
#include "JointEntries.h"
#include "bones/LHBone.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "physics/LHBox2dDebug.h"
#include "shapes/LHBezier.h"
#include "shapes/LHDrawNode.h"
#include "shapes/LHShape.h"

using namespace engine;
using namespace levels;
using support::isNear;

namespace {

// Shape types for physics(). A triangles body is solid, while a chain body is just an outline that
// a ball can lie inside.
constexpr int TrianglesBody = 2;
constexpr int ChainBody = 3;

class LevelDrawings : public LevelTest {};

class LevelShowcase : public LevelTest {
protected:
    LevelShowcase() : LevelTest(Graphics::Offscreen) {}
};

/// The "generalPosition" of a child that far from its parent's centre.
std::string offsetBy(float x, float y) {
    // A fraction of 480 x 320, with y turned downwards: 40 to the right becomes about 0.0833. Nine
    // significant digits are enough to read a float back unchanged.
    return format("{%.9g,%.9g}", x / 480, -y / 320);
}

/// A green shape of 80 x 40, whose corners are white for a texture.
Map tile(const char* name, float x, float y, const Map& keys = {}) {
    const auto corner = [](const char* point, const char* uv) {
        return Map{{"point", point}, {"uv", uv}, {"color", "{{1,1},{1,1}}"}, {"alpha", 255}};
    };
    const Map a = corner("{-40,-20}", "{0,0}");
    const Map b = corner("{40,-20}", "{1,0}");
    const Map c = corner("{40,20}", "{1,1}");
    const Map d = corner("{-40,20}", "{0,1}");
    return entry("LHTexturedShape", name,
                 with({{"generalPosition", at(x, y)},
                       {"anchor", "{0.5,0.5}"},
                       {"size", "{80,40}"},
                       {"colorOverlay", "{{0,0.6},{0,1}}"},
                       {"alpha", 255},
                       {"points", List{a, b, c, d}},
                       {"triangles", List{a, b, c, a, c, d}}},
                      keys));
}

/// A solid black bowl, 120 wide and 30 deep, with its rim on the point.
Map bowl(float x, float y, const Map& keys = {}) {
    // Both control points lie 40 below the rim, and the curve reaches three quarters of that,
    // hence the depth of 30. The last ctrl2 has no hasCtrl2 beside it, so it must not bend the
    // path.
    const List points{
        Map{{"mainPt", "{-60,0}"}, {"hasCtrl2", true}, {"ctrl2", "{-30,40}"}},
        Map{{"mainPt", "{60,0}"}, {"hasCtrl1", true}, {"ctrl1", "{30,40}"}, {"ctrl2", "{0,-99}"}}};
    return entry("LHBezier", "bowl",
                 with({{"generalPosition", at(x, y)},
                       {"alpha", 255},
                       {"points", points},
                       {"nodePhysics", physics(b2_staticBody, ChainBody)}},
                      keys));
}

/// A shoulder with a crate on it, and 40 to its right a rigid elbow with a ball 40 beyond that.
/// Within a second both joints bend by 90 degrees, the elbow across 0, and the rig rises by 20.
Map arm(float x, float y) {
    // Builds one key frame. The root's y counts downwards, so subtracting the rise lifts the rig.
    // The elbow's {9,9} must have no effect, because a rigid bone keeps its distance from its
    // parent, here 40.
    const auto frame = [&](int index, float rise, int shoulder, int elbow) {
        const Map root{{"pos", format("{%g,%g}", x - 44, 320 - y - rise)}, {"rot", shoulder}};
        return Map{{"frameIndex", index},
                   {"bonesInfo",
                    Map{{"__rootBone__", root}, {"elbow", Map{{"pos", "{9,9}"}, {"rot", elbow}}}}}};
    };
    // 270 is the same direction as -90, and the elbow has to take that shorter way, through -45 at
    // half time.
    const Map track{{"type", "LHRootBoneProperty"},
                    {"Frames", List{frame(0, 0, 0, 0), frame(8, 20, 90, 270)}}};
    // Eight frames at 8 a second last one second; with a single repetition the rig then keeps its
    // last pose.
    const Map wave{{"active", true},
                   {"fps", 8},
                   {"totalFrames", 8},
                   {"repetitions", 1},
                   {"properties", Map{{"pose", track}}}};
    const Map elbow =
        entry("LHBone", "elbow",
              {{"generalPosition", offsetBy(40, 0)},
               {"rigid", true},
               {"connections", List{Map{{"nodeName", "hand"}}, Map{{"nodeName", "nobody"}}}}});
    // The sprites hang under the LHBoneNodes entry and not under their bones. Parenting alone
    // would carry them with the shoulder, so the elbow has to move the ball through its
    // connection.
    const List sprites{toy("body", "toy-crate", {{"generalPosition", offsetBy(0, 0)}}),
                       toy("hand", "toy-ball", {{"generalPosition", offsetBy(80, 0)}})};
    return entry(
        "LHBone", "shoulder",
        {{"generalPosition", at(x, y)},
         {"connections", List{Map{{"nodeName", "body"}}}},
         {"animations", List{wave}},
         {"children", List{elbow, entry("LHBoneNodes", "sprites", {{"children", sprites}})}}});
}

// A ball settles 16 above what it lies on. The first bowl's bottom is at 170, which gives 186, and
// the mirrored one's at 30, which gives 46. The box spans 80 to 120, so the ball on top stops at
// 136 and the one within at 96.
TEST_F(LevelDrawings, ABallRestsOnEitherSideOfAChain) {
    play({bowl(200, 200), ball("inside", 200, 220),
          tile("box", 400, 100, {{"nodePhysics", physics(b2_staticBody, ChainBody)}}),
          ball("on top", 400, 150), ball("within", 400, 100),
          bowl(100, 60, {{"name", "reversed"}, {"scale", "{-1,1}"}}),
          ball("in reversed", 100, 80)});
    advance(2);
    EXPECT_NEAR(node("inside").position().y, 186, 1);
    EXPECT_NEAR(node("in reversed").position().y, 46, 1);
    EXPECT_NEAR(node("on top").position().y, 136, 1);
    EXPECT_NEAR(node("within").position().y, 96, 1);
}

// With 25 points a segment, indices 12 and 37 are the midpoints of the curve and of the way back.
// The way back is straight and passes {0,0}, since the ctrl2 without its flag does not count.
TEST_F(LevelDrawings, AClosedPathReturnsByTheControlPointsThatCount) {
    play({bowl(200, 200, {{"closed", true}})});
    const std::vector<Vec2>& points = node<LHBezier>("bowl").linePoints();
    ASSERT_EQ(points.size(), 50U);
    EXPECT_TRUE(isNear(points[12], {0, -30}));
    EXPECT_TRUE(isNear(points[37], {0, 0}));
    EXPECT_TRUE(isNear(points.back(), {-60, 0}));
}

TEST_F(LevelDrawings, ATiledTextureRepeatsByItsPixelsAndTrianglesAreSolid) {
    play({tile("tile", 200, 100,
               {{"relativeImagePath", "art/images/quarters.png"},
                {"tileTexture", true},
                {"tileScale", "{2,1}"},
                {"nodePhysics", physics(b2_staticBody, TrianglesBody)}})});
    const LHShape& shape = node<LHShape>("tile");
    const LHDrawNode& drawn = *shape.getChildrenOfType<LHDrawNode>().at(0);
    const Size pixels = drawn.getTexture()->pixelSize();
    // Vertex 2 is corner c at {40,20}. Its coordinates times the tile scale, 40 * 2 and 20 * 1,
    // are divided by the texture's pixels, and its stored uv of {1,1} is not used.
    EXPECT_TRUE(isNear(drawn.vertices().at(2).uv, {80 / pixels.width, 20 / pixels.height}));
    EXPECT_EQ(drawn.vertices().at(2).color, Color4()) << "not the overlay";
    // From the centre these points are {35,15} and {-35,-15}, one on each side of the diagonal, so
    // both triangles have to be there.
    EXPECT_TRUE(covers(shape, {235, 115}) && covers(shape, {165, 85}));
}

TEST_F(LevelDrawings, ARigCarriesItsSpritesThroughAPose) {
    play({arm(200, 200)});
    const auto placeOf = [this](const char* name) {
        const Node& sprite = node<Node>(name);
        return sprite.parent()->toWorldSpace(sprite.position());
    };
    advance(0.5F);
    EXPECT_NEAR(node<LHBone>("elbow").rotation(), -45, 0.1);
    advance(1);
    // The shoulder has risen to {200,220}, and its clockwise quarter turn puts the elbow 40 below
    // it, at {200,180}. The angles 90 and 270 add up to a full turn, so the ball lies 40 to the
    // right of the elbow.
    EXPECT_TRUE(isNear(placeOf("body"), {200, 220}));
    EXPECT_TRUE(isNear(placeOf("hand"), {240, 180}));

    // The reference keeps the sprite alive after its removal, so that its position can still be
    // compared once the bone moves.
    const RefPtr hand(&node<Node>("hand"));
    const Vec2 lastPlace = hand->position();
    hand->removeFromParent();
    node<LHBone>("elbow").setRotation(10);
    EXPECT_EQ(hand->position(), lastPlace);
}

// Hangs a ball from a hook for each of seven kinds of joint, 40 apart, and adds a gear. Joints
// find their bodies by UUID, and the names of the nodes serve as those.
List everyJoint() {
    // The order sets the places. The pulley is sixth, at 235 + 5 * 40 = 435, and its anchor at 391
    // is that less the 44 which arm() also takes off. The rope is last, at 475, where the showcase
    // samples it.
    const Map kinds[] = {
        joint("LHDistanceJoint"),
        joint("LHRevoluteJoint"),
        joint("LHWeldJoint"),
        joint("LHPrismaticJoint", {{"axis", "{1,0}"}}),
        joint("LHWheelJoint", {{"axis", "{1,0}"}}),
        joint("LHPulleyJoint",
              {{"groundAnchorA", "{0,0}"}, {"groundAnchorB", "{391,0}"}, {"ratio", 1}}),
        rope(40)};
    List entries;
    float x = 235;
    for (const Map& kind : kinds) {
        const std::string name = kind.at("nodeType").asString();
        const std::string holder = name + " hook";
        const std::string load = name + " load";
        entries.push_back(hook(holder.c_str(), x, 310));
        entries.push_back(
            toy(load.c_str(), "toy-ball",
                {{"generalPosition", at(x, 270)}, {"nodePhysics", physics(b2_dynamicBody, 6)}}));
        entries.push_back(
            with(kind,
                 {{"uuid", name}, {"spriteAUUID", holder}, {"spriteBUUID", load}, {"zOrder", -1}}));
        x += 40;
    }
    // Box2D's gear couples revolute or prismatic joints, so it names one of each, together with
    // the loads that hang from them.
    entries.push_back(joint("LHGearJoint", {{"spriteAUUID", "LHRevoluteJoint load"},
                                            {"spriteBUUID", "LHPrismaticJoint load"},
                                            {"jointAUUID", "LHRevoluteJoint"},
                                            {"jointBUUID", "LHPrismaticJoint"},
                                            {"gearRatio", 1}}));
    return entries;
}

TEST_F(LevelShowcase, ShowsEveryKindOfNode) {
    const Map picture{{"relativeImagePath", "images/quarters.png"}};
    const Map layer =
        entry("LHParallaxLayer", "layer",
              {{"children", List{toy("ramp", "toy-ramp", {{"generalPosition", offsetBy(0, 0)}})}}});
    List nodes{
        entry("LHCamera", "camera", {{"activeCamera", true}, {"generalPosition", at(284, 160)}}),
        entry("LHParallax", "far", {{"generalPosition", at(490, 110)}, {"children", List{layer}}}),
        tile("plain", 50, 280),
        tile("stretched", 140, 280, picture),
        tile("tiled", 50, 225, with(picture, {{"tileTexture", true}, {"tileScale", "{2,2}"}})),
        bowl(90, 150),
        toy("caught", "toy-ball",
            {{"generalPosition", at(90, 140)}, {"nodePhysics", physics(b2_dynamicBody, 6)}}),
        arm(190, 170),
        entry("LHAsset", "asset", {{"generalPosition", at(380, 100)}, {"assetFile", "stack"}}),
        hook("a", 300, 220),
        hook("b", 520, 200),
        rope(250, {{"segments", 24}, {"colorOverlay", "{{0.5,0.3},{0.1,1}}"}}),
        toy("cork", "toy-ball",
            {{"generalPosition", at(260, 110)}, {"nodePhysics", physics(b2_dynamicBody, 6)}}),
        entry("LHAreaGravity", "wind", {{"generalPosition", at(500, 20)}, {"size", "{20,20}"}}),
        entry("LHWaves", "sea",
              {{"generalPosition", at(284, 35)},
               {"width", 568},
               {"height", 70},
               {"numLines", 200},
               {"waterDensity", 4},
               {"colorOverlay", "{{0,0.4},{1,1}}"},
               {"alpha", 160},
               {"turbulence", true},
               {"turbulenceH", 3},
               {"turbulenceL", 20},
               {"turbulenceV", 1},
               {"splash", true},
               {"splashH", 24},
               {"splashW", 120},
               {"splashT", 60}})};
    std::ranges::copy(everyJoint(), std::back_inserter(nodes));
    const List layers{entry("LHBackUINode", "back", {{"children", List{tile("behind", 60, 70)}}}),
                      entry("LHGameWorldNode", "world", {{"children", nodes}}),
                      entry("LHUINode", "front", {{"children", List{tile("before", 160, 70)}}})};
    LHScene& level = play({}, {{"children", layers}, {"backgroundColor", "{{0.8,0.9},{1,1}}"}});
    advance(0.75F);
    screenshot("level-every-node");

    const Color3 sky{204, 229, 255};
    // Seven hanging pairs, the gear and the long rope; a rope counts as one joint, however many
    // segments it has.
    EXPECT_EQ(level.getBox2dWorld()->GetJointCount(), 9);
    EXPECT_TRUE(isNear(colorAt({50, 280}), {0, 153, 0})) << "a plain shape";
    EXPECT_FALSE(isNear(colorAt({120, 290}), colorAt({160, 290}))) << "a stretched texture";
    EXPECT_TRUE(isNear(colorAt({65.6F, 124.8F}), Black, 60)) << "the path";
    EXPECT_TRUE(isNear(colorAt({475, 300}), White)) << "a rope that hangs straight down";
    // Alpha 160 lets 95/255 of the sky through an overlay of {0,102,255}: red is 204 * 95/255 =
    // 76, and green is 102 * 160/255 + 229 * 95/255 = 149.
    EXPECT_TRUE(isNear(colorAt({540, 20}), {76, 149, 255})) << "water that the sky shows through";

    auto* bodies = LHBox2dDebugDrawNode::create();
    world().addChild(bodies);
    // With this flag alone joints are not drawn. The drawer must be set before DebugDraw(), which
    // does nothing without one.
    bodies->getDebug()->SetFlags(b2Draw::e_shapeBit);
    level.getBox2dWorld()->SetDebugDraw(bodies->getDebug());
    level.getBox2dWorld()->DebugDraw();
    for (Node* child : world().children()) {
        child->setVisible(child == bodies);
    }
    EXPECT_FALSE(isNear(colorAt({85, 140}), sky)) << "the caught ball's body";
    EXPECT_TRUE(isNear(colorAt({50, 280}), sky)) << "a shape without a body";
}

TEST_F(LevelDrawings, DebugDrawingLeavesAxesPointsTextAndBoxesOut) {
    play({});
    auto* bodies = LHBox2dDebugDrawNode::create();
    world().addChild(bodies);
    // Counted with the debug node already in the tree, so whatever the empty level draws cancels
    // out.
    const int blank = drawFrame().vertices;
    LHBox2dDebug& debug = *bodies->getDebug();
    const b2Color red(1, 0, 0);
    b2AABB box{{1, 1}, {2, 2}};
    debug.DrawAABB(&box, red);
    debug.DrawString(10, 10, "bodies");
    debug.DrawTransform(b2Transform({1, 1}, b2Rot(0)));
    debug.DrawPoint({1, 1}, 4, red);
    EXPECT_EQ(drawFrame().vertices, blank);

    // Without this check the comparison above would also pass for a drawer that never draws.
    debug.DrawSegment({1, 1}, {2, 2}, red);
    EXPECT_GT(drawFrame().vertices, blank);
}

} // namespace
