/*
 * Loads whole levels, from the hand-written yard or from maps saved on the spot, and checks what
 * comes out: pictures, repeatable physics, error lines, placement, searches, assets, user
 * properties and lifetimes. Tests that read pixels use the fixture with offscreen graphics, the
 * others the plain one. Messages are matched against the captured log, whose take() returns a
 * count and removes what it found, so that later counts start afresh.
 */
#include "LevelTest.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/input/Touch.h"
#include "nodes/LHAsset.h"
#include "properties/LHUserProperties.h"

using namespace engine;
using namespace levels;
using support::capturedLog;
using support::isNear;

namespace {

class LevelScene : public LevelTest {};

class LevelPicture : public LevelTest {
protected:
    LevelPicture() : LevelTest(Graphics::Offscreen) {}
};

std::string namesOf(const std::vector<Node*>& nodes) {
    std::string names;
    for (const Node* node : nodes) {
        names += node->name() + " ";
    }
    return names;
}

Map withProperty(const char* name, const char* className, const Map& info) {
    return entry("LHNode", name, {{"userPropertyName", className}, {"userPropertyInfo", info}});
}

/// Each copy of `value` in which one of its parts, at any depth, is `replacement`.
std::vector<Value> mutations(const Value& value, const Value& replacement) {
    // The first result replaces the value as a whole, and for a plain value it is the only one,
    // since neither loop finds parts in it. The map {a: 1, b: [2]} gives four results: for itself,
    // for a, for b and for the item in b.
    std::vector<Value> results{replacement};
    for (const auto& [key, part] : value.asMap()) {
        for (const Value& changed : mutations(part, replacement)) {
            results.emplace_back(with(value.asMap(), {{key, changed}}));
        }
    }
    for (std::size_t index = 0; index < value.asVector().size(); ++index) {
        for (const Value& changed : mutations(value.asVector()[index], replacement)) {
            List items = value.asVector();
            items[index] = changed;
            results.emplace_back(items);
        }
    }
    return results;
}

TEST_F(LevelPicture, AHandWrittenLevelShowsItsSpritesWhereItsBodiesAre) {
    open("yard.lhplist");
    screenshot("runtime-yard-start");
    const Color3 sky{153, 204, 255};
    const Color3 ramp{0x5a, 0x8f, 0x3c};
    EXPECT_TRUE(isNear(colorAt({510, 70}), ramp));
    EXPECT_TRUE(isNear(colorAt({346, 70}), sky));
    EXPECT_TRUE(isNear(colorAt({446, 160}), Color3{0xe8, 0x4a, 0x3c}));
    EXPECT_TRUE(isNear(colorAt({244, 56}), Color3{0xd8, 0x9a, 0x4e}));

    advance(2.75F);
    screenshot("runtime-yard-later");
    const Vec2 ball = node<LHSprite>("ball").position();
    EXPECT_LT(ball.x, 300);
    EXPECT_NEAR(ball.y, 16, 1);
    // The colour is read at the place that the simulated node reports, so drawing and physics have
    // to agree.
    EXPECT_TRUE(isNear(colorAt(ball), Color3{0xff, 0xd2, 0x3c}));
    EXPECT_LT(node<LHSprite>("lower").position().x, -5);
}

TEST_F(LevelScene, TheSameLevelEndsInTheSameStateBitForBitWhateverTheFrameRateAndCamera) {
    const auto run = [this](int framesPerSecond, float zoom) {
        open("yard.lhplist");
        world().setScale(zoom);
        // Each run covers four seconds. At 25 frames per second a frame lasts 4.8 of the 120
        // physics steps in a second, so the remainder has to carry over for the count to reach
        // 480.
        step(4 * framesPerSecond, 1.0F / static_cast<float>(framesPerSecond));
        EXPECT_EQ(world().stepCount(), 480);
        std::vector<float> state;
        for (const char* name : {"ball", "lower", "upper"}) {
            const b2Body& moved = body(name);
            state.insert(state.end(),
                         {moved.GetPosition().x, moved.GetPosition().y, moved.GetAngle(),
                          moved.GetLinearVelocity().x, moved.GetAngularVelocity()});
        }
        return state;
    };
    // The floats are compared exactly, with no tolerance, so even a difference in the last bit
    // fails.
    const std::vector<float> first = run(60, 1);
    EXPECT_EQ(run(60, 1), first);
    EXPECT_EQ(run(25, 1.7F), first);
}

TEST_F(LevelScene, AnUnusableFileFailsWithAnErrorLine) {
    const std::string whole = *FileSystem::instance().read("yard.lhplist");
    support::writeFile("cut.lhplist", whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(LHScene::createWithContentOfFile("cut.lhplist"));
    EXPECT_EQ(capturedLog().take("] \nERROR: Could not load level file cut.lhplist. The file "
                                 "located at " +
                                 FileSystem::instance().resolve("cut.lhplist") +
                                 " does not appear to be valid.\n"),
              1);
    capturedLog().take("cut.lhplist");

    EXPECT_FALSE(LHScene::createWithContentOfFile("none.lhplist"));
    EXPECT_EQ(capturedLog().take("] \nERROR: Could not load level file none.lhplist. The file "
                                 "located at none.lhplist doesn't exist.\n"),
              1);

    EXPECT_FALSE(LHScene::createWithContentOfFile(save(level({}, {{"devices", List{}}}))));
    EXPECT_EQ(capturedLog().take("] \nERROR: Level doesn't contain valid devices.\n"), 1);

    // Here `children` replaces the game world node itself, so the ball stands at the top of a
    // level without a world.
    EXPECT_FALSE(LHScene::createWithContentOfFile(
        save(level({}, {{"children", List{ball("stray", 0, 0)}}}))));
    EXPECT_EQ(capturedLog().take("ERROR: Level doesn't contain a game world node."), 1);
}

TEST_F(LevelScene, LoadProblemsArePrintedOnStandardOutputAsTheyStand) {
    // Without a sink the messages go to standard output, and the expected text holds nothing but
    // the messages themselves.
    log::setSink({});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(LHScene::createWithContentOfFile("none.lhplist"));
    play({entry("Foo", "unknown"), entry("LHNode", "plain", {{"subclassNodeType", "Fancy"}})});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nERROR: Could not load level file none.lhplist. The file located at none.lhplist "
              "doesn't exist.\n"
              "UNKNOWN NODE TYPE Foo\n"
              "\n\nWARNING: Expected a class of type Fancy subclassed from LHNode but nothing was "
              "returned. Check your \"createNodeObjectForSubclassWithName\" method and make sure "
              "you return a valid creation function.\n\n");
}

TEST_F(LevelScene, BadPiecesAreLeftOutAndTheRestLoads) {
    // The entries fail in different ways: an unknown type and a sprite without its picture are
    // dropped, while an unknown subclass still yields a node.
    const LHScene& scene = play({entry("Foo", "unknown"), toy("lost", "toy-ball"),
                                 entry("LHNode", "plain", {{"subclassNodeType", "Fancy"}})},
                                {{"devices", List{Map{{"suffix", "sd"}}}}});

    EXPECT_EQ(namesOf(scene.getChildrenOfType<Node>()), "world plain ");
    EXPECT_EQ(capturedLog().take("UNKNOWN NODE TYPE Foo"), 1);
    EXPECT_EQ(capturedLog().take("WARNING: Expected a class of type Fancy subclassed from LHNode"),
              1);
    EXPECT_EQ(capturedLog().take("levels/sd/toys.png"), 1);
    capturedLog().take("toy-ball");
}

TEST_F(LevelScene, NoSingleBadValueAbortsHangsOrSpoilsABody) {
    const Map motion{{"linearVelocity", "{1,0}"},
                     {"angularVelocity", 1},
                     {"linearDamping", 0.1},
                     {"angularDamping", 0.1},
                     {"genericFixture", solid({{"restitution", 0.5}})}};
    const Map turned{{"rotation", 20}, {"scale", "{1,1}"}};
    const List triangle{List{"{0,0}", "{30,0}", "{0,30}"}};
    const Map keyFrame{{"frameIndex", 0}, {"scales", Map{{"oval", "{2,2}"}}}};
    const Map track{{"type", "LHScaleProperty"}, {"Frames", List{keyFrame}}};
    const Map grow{
        {"active", true}, {"fps", 30}, {"totalFrames", 1}, {"properties", Map{{"scale", track}}}};
    const Map oval = with(ball("oval", 210, 60, {{"shape", 4}, {"ovalShape", triangle}}),
                          {{"animations", List{grow}}});
    // The sound level combines several things that feed a body: motion, rotation and scale, a
    // nested ball, boundaries, and an oval that an animation scales.
    const Value sound =
        level({with(ball("ball", 200, 40, motion), turned), oval,
               with(slab("slab", 200, 20),
                    {{"scale", "{1,1}"}, {"children", List{ball("inner", 44, 300)}}})},
              {{"physicsBoundaries", Map{{"general", "{{0,0},{1,1}}"}}}});

    int loaded = 0;
    // Each replacement goes into every place in turn. Among them, 1e300 does not fit a float,
    // 1e-44 lies below the smallest normal one, and lists and maps land where numbers or strings
    // belong.
    for (const Value& bad :
         List{Value(), 0, -120, 1e6, 1e300, 1e-44, "{0,0}", "{-1,1}", "{1e6,1e6}", "{1e-30,1e-30}",
              "{nan,inf}", "{{0,0},{0,0}}", List{1}, Map{}}) {
        for (const Value& broken : mutations(sound, bad)) {
            support::writeFile("broken.lhplist", formatPropertyList(broken));
            LHScene* scene = LHScene::createWithContentOfFile("broken.lhplist");
            if (!scene) {
                ASSERT_EQ(capturedLog().take("ERROR"), 1);
                continue;
            }
            ++loaded;
            show(scene);
            step(3);
            for (b2Body* body = scene->getBox2dWorld()->GetBodyList(); body;
                 body = body->GetNext()) {
                // Box2D calls a position valid when both coordinates are finite, so a NaN or an
                // infinity in any body fails here, and the message shows the level that caused it.
                ASSERT_TRUE(body->GetPosition().IsValid()) << formatPropertyList(broken);
            }
            // The log is emptied so that the next refusal again counts exactly one error.
            capturedLog().take();
        }
    }
    // Without a minimum, a loader that refused everything would pass.
    EXPECT_GT(loaded, 1000);
}

TEST_F(LevelScene, PlacesNodesFromTheDesignAreaOrTheirParentsCentre) {
    const Map centre{{"generalPosition", "{0.5,0.5}"}};
    const Map child =
        entry("LHNode", "child", {{"generalPosition", "{0.1,0.1}"}, {"anchor", "{0.25,0.75}"}});
    const LHScene& scene = play(
        {entry("LHNode", "parent", with(centre, {{"size", "{100,50}"}, {"children", List{child}}})),
         entry("LHNode", "special",
               with(centre, {{"devicePositions", Map{{"1136x640", "{0,1}"}}}})),
         entry("LHNode", "blank", with(centre, {{"devicePositions", Map{{"1136x640", ""}}}})),
         entry("LHUINode", "ui", centre),
         toy("sprite", "toy-crate", {{"size", "{5,5}"}, {"alpha", 99.9}})},
        {{"gameWorld", Map{{"general", "{{0,0},{1,1}}"}, {"1136x640", "{{-0.5,0.25},{2,0.5}}"}}}});

    EXPECT_EQ(node("parent").position(), (Vec2{284, 160}));
    // A child is placed from its parent's centre (50, 25), but by fractions of the design area and
    // not of the parent: 50 + 48 and 25 - 32.
    EXPECT_EQ(node("child").position(), (Vec2{98, -7}));
    // The file measures the anchor's y from the top, so 0.75 becomes 0.25.
    EXPECT_EQ(node("child").anchor(), (Vec2{0.25F, 0.25F}));
    // The position for 1136x640 wins over the general one, and {0,1} is the bottom left corner of
    // the design area.
    EXPECT_EQ(node("special").position(), (Vec2{44, 0}));
    EXPECT_EQ(node("blank").position(), (Vec2{284, 160}));
    EXPECT_EQ(scene.getUINode()->position(), Vec2());
    // The entry's {5,5} has no effect on a sprite, and the fraction of its alpha is cut off, not
    // rounded.
    EXPECT_EQ(node<LHSprite>("sprite").contentSize(), (Size{32, 32}));
    EXPECT_EQ(node<LHSprite>("sprite").opacity(), 99);
    // The rectangle starts at 44 - 240 and 320 - 80 and reaches down from there, which makes its
    // height negative.
    EXPECT_EQ(scene.getGameWorldRect(), (Rect{{-196, 240}, {960, -160}}));
}

TEST_F(LevelScene, TheWorldIgnoresItsPlacementOnlyWhileLoading) {
    // This replaces the default world by one that has a scale in its entry.
    play({}, {{"children", List{entry("LHGameWorldNode", "world", {{"scale", "{3,3}"}})}}});
    EXPECT_EQ(world().scale(), (Vec2{1, 1}));
    world().setScale(2);
    EXPECT_EQ(world().scale(), (Vec2{2, 2}));
}

TEST_F(LevelScene, SearchesGoDepthFirstThroughLevelNodesOnly) {
    // The repeated tag must not pass for two different matches, and the capital "A" below is not
    // an "a".
    const Map inner = entry("LHNode", "inner", {{"tags", List{"a", "a"}}});
    const LHScene& scene =
        play({entry("LHNode", "outer", {{"tags", List{"a", "b"}}, {"children", List{inner}}}),
              entry("LHNode", "last", {{"tags", List{"b", "A"}}})});
    Node* plain = Node::create();
    plain->setName("plain");
    // This level node lies beneath an ordinary one. A search by name finds neither, while a search
    // by type lists the ordinary child but nothing below it.
    plain->addChild(LHNode::createWithName("hidden"));
    world().addChild(plain);

    EXPECT_EQ(namesOf(scene.getChildrenWithTags({"a", "b"}, true)), "outer inner last ");
    EXPECT_EQ(namesOf(scene.getChildrenWithTags({"a", "b"}, false)), "outer ");
    EXPECT_EQ(namesOf(scene.getChildrenOfType<Node>()), "world outer inner last plain ");
    EXPECT_EQ(scene.getChildNodeWithUUID("inner"), &node("inner"));
    EXPECT_FALSE(scene.getChildNodeWithName("plain"));
    EXPECT_FALSE(scene.getChildNodeWithName("hidden"));
}

TEST_F(LevelScene, TheGameMakesItsOwnSubclassesAndHearsTouches) {
    struct Fancy : LHSprite {};
    struct Game : LHScene {
        NodeCreator createNodeObjectForSubclassWithName(const std::string&,
                                                        const std::string&) override {
            return loadLevelNode<Fancy>;
        }
        void onTouchEnded(Touch* touch, Event*) override { taps.push_back(touch->location()); }

        std::vector<Vec2> taps;
    };
    // The reference keeps the game alive while another scene is on stage; the tap made in that
    // time must not reach it.
    const RefPtr game(&play<Game>({toy("fancy", "toy-ball", {{"subclassNodeType", "Fancy"}})}));
    EXPECT_TRUE(node<Fancy>("fancy").isSprite());

    show(Node::create());
    tap(Vec2{1, 2});
    show(game);
    tap(Vec2{3, 4});
    EXPECT_EQ(game->taps, (std::vector<Vec2>{{3, 4}}));
}

TEST_F(LevelScene, AssetsBringTheirFilesChildrenOrElseTheirOwn) {
    const Map own{{"children", List{entry("LHNode", "own")}}};
    play({entry("LHAsset", "known", with(own, {{"assetFile", "stack"}})),
          entry("LHAsset", "unknown", with(own, {{"assetFile", "absent"}}))});
    // The file's children take the place of the entry's own, which are used when the file is
    // absent.
    EXPECT_EQ(namesOf(node<LHAsset>("known").getChildrenOfType<Node>()), "lower upper ");
    EXPECT_EQ(namesOf(node<LHAsset>("unknown").getChildrenOfType<Node>()), "own ");
    EXPECT_EQ(capturedLog().take("absent.plist"), 1);

    // The asset is added to a world that is already zoomed and moved. Its bodies must still be
    // placed in the world's own coordinates, where the upper box ends between 15 and 17.
    world().setScale(2);
    world().setPosition({-70, 30});
    const LHAsset* added = LHAsset::createWithName("added", "stack", &world());
    const auto& upper = *dynamic_cast<LHSprite*>(added->getChildNodeWithName("upper"));
    EXPECT_TRUE(covers(upper, {15, 47}));
    EXPECT_FALSE(covers(upper, {17, 47}));
    EXPECT_EQ(world().position(), (Vec2{-70, 30}));
}

TEST_F(LevelScene, AnAssetFileThatIncludesItselfIsRefused) {
    const auto including = [](const char* file) {
        return entry("LHAsset", file, {{"assetFile", file}});
    };
    support::writeFile("hen.plist", formatPropertyList(Map{{"children", List{including("egg")}}}));
    support::writeFile("egg.plist", formatPropertyList(Map{{"children", List{including("hen")}}}));

    // Each hen holds an egg, whose own hen is refused with one error. The second hen beside the
    // first loads just as far, so it is nesting that is refused and not repeated use.
    const LHScene& scene = play({including("hen"), including("hen")});
    EXPECT_EQ(namesOf(scene.getChildrenOfType<Node>()), "world hen egg hen egg ");
    EXPECT_EQ(capturedLog().take("ERROR: Asset file hen includes itself."), 2);
}

TEST_F(LevelScene, UserPropertiesAreChosenByTheirExactName) {
    play({withProperty("wheel", "LHWheelInfo", {{"spin", true}}),
          withProperty("bubble", "LHBubbleInfo",
                       {{"ignoreHorizontal", true}, {"affectedGravityScale", -0.5}}),
          withProperty("misspelt", "LHWheel", {}),
          entry("LHNode", "bare", {{"userPropertyName", "LHWheelInfo"}})});

    const auto* wheel = node("wheel").getUserPropertyAs<LHWheelInfo>();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->getClassName(), "LHWheelInfo");
    EXPECT_TRUE(wheel->spin);
    EXPECT_EQ(wheel->angularVelocity, 0);
    EXPECT_EQ(node("bubble").getUserProperty()->firstNumber(), -0.5F);
    // A name that merely resembles a class gives nothing, and neither does a right name without
    // its info.
    EXPECT_FALSE(node("misspelt").getUserProperty());
    EXPECT_FALSE(node("bare").getUserProperty());
}

TEST_F(LevelScene, APropertysNodeIsFoundLateAndReadsAsNoneOnceItHasLeft) {
    play({withProperty("key", "LHKeyInfo", {{"object1", "door"}, {"object2", "gate"}}),
          entry("LHNode", "door")});
    const LHKeyInfo& key = *node("key").getUserPropertyAs<LHKeyInfo>();
    EXPECT_FALSE(key.getObject2());
    // The earlier failure is not remembered: once the gate joins the world, the same property
    // finds it.
    LHNode* gate = LHNode::createWithName("gate");
    gate->setUuid("gate");
    world().addChild(gate);
    EXPECT_EQ(key.getObject2(), gate);

    // The door is held so that leaving the level and being destroyed are separate events; the
    // property must answer null after both.
    RefPtr door(&node("door"));
    EXPECT_EQ(key.getObject1(), door.get());
    door->removeFromParent();
    EXPECT_FALSE(key.getObject1());
    door = nullptr;
    EXPECT_FALSE(key.getObject1());
}

TEST_F(LevelScene, ALevelLeavesNothingBehindAndItsNodesMayOutliveIt) {
    // Objects that stay in memory after a first load are thus part of the count taken below.
    open("yard.lhplist");
    show(Node::create());
    const long before = Ref::liveObjectCount();

    open("yard.lhplist");
    advance(1);
    RefPtr ball(&node<LHSprite>("ball"));
    ball->removeFromParent();
    show(Node::create());
    EXPECT_FALSE(ball->getBody());
    ball->setPosition({1, 2});
    ball = nullptr;
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

} // namespace
