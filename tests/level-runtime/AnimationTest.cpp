/*
 * Builds small levels from maps, plays them, often in steps of a quarter second, and checks what
 * the animated nodes look like. The helpers stack: track() makes two key frames, ownTrack()
 * narrows them to the node "it", animation() wraps tracks into eight frames at eight a second, and
 * animated() puts animations on a node. A step of 0.25 is therefore two frames. Level data count y
 * in the opposite direction to the nodes, so expected positions have their vertical part turned
 * round. Other tests build tracks and key frames directly and call them without playing.
 */
#include "LevelTest.h"
#include "animation/LHAnimationProperty.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using namespace levels;
using support::capturedLog;

namespace {

class LevelAnimation : public LevelTest {
protected:
    bool shows(const char* name, const char* frame) {
        return node<LHSprite>(name).frame() == SpriteFrameCache::instance().find(frame);
    }
};

// A scene that writes down the calls it gets, in order, and lets a test act inside the last one.
// The word is written before onFinished runs, so it is kept whatever the hook removes.
struct Audience : LHScene {
    void didFinishedRepetitionOnAnimation(LHAnimation*) override { heard += "again "; }
    void didFinishedPlayingAnimation(LHAnimation* animation) override {
        heard += "done ";
        onFinished(*animation);
    }

    std::string heard;
    std::function<void(LHAnimation&)> onFinished = [](LHAnimation&) {};
};

/// A track with key frames at 0 and at `lastFrame`, each with `values` under `key`.
Map track(const char* type, const char* key, const Value& first, const Value& last,
          int lastFrame = 8) {
    return {{"type", type},
            {"Frames", List{Map{{"frameIndex", 0}, {key, first}},
                            Map{{"frameIndex", lastFrame}, {key, last}}}}};
}

/// The same for the node "it" alone.
Map ownTrack(const char* type, const char* key, const Value& first, const Value& last) {
    return track(type, key, Map{{"it", first}}, Map{{"it", last}});
}

Map fade() {
    // Opacity rises by 25 a frame, so after a quarter second it is 50.
    return ownTrack("LHOpacityProperty", "opacities", 0, 200);
}

/// An active animation of 8 frames that lasts one second.
Map animation(const List& tracks, const Map& changes = {}) {
    Map properties;
    for (const Value& each : tracks) {
        // The size is read before the new entry is made, so the keys run "0", "1" and so on.
        properties[std::to_string(properties.size())] = each;
    }
    // An entry in changes replaces the default of the same key, as with a frame rate of 0 or
    // another name.
    return with({{"name", "main"},
                 {"active", true},
                 {"fps", 8},
                 {"totalFrames", 8},
                 {"properties", properties}},
                changes);
}

Map animated(const List& animations, const Map& keys = {}) {
    return entry("LHNode", "it", with({{"animations", animations}}, keys));
}

TEST_F(LevelAnimation, PlaysItsRepetitionsAndTellsTheScene) {
    // With no repetitions given as a limit, 0 plays on without end and never tells that it is
    // done.
    const std::pair<int, const char*> cases[] = {
        {1, "done "}, {3, "again again done "}, {0, "again again again again "}};
    for (const auto& [repetitions, heard] : cases) {
        const Audience& scene =
            play<Audience>({animated({animation({fade()}, {{"repetitions", repetitions}})})});
        step(4, 0.25F);
        EXPECT_EQ(scene.heard, "") << "a clock exactly at the end has not passed it";
        // A pass takes five steps: the fourth puts the clock at the end and the fifth passes it.
        // The 20 steps of both calls make four passes, so the endless case says "again" four
        // times, and the case of 3 is done after step 15.
        step(16, 0.25F);
        EXPECT_EQ(scene.heard, heard);
        EXPECT_EQ(node("it").opacity(), 200);
        EXPECT_EQ(node("it").getActiveAnimation() != nullptr, repetitions == 0);
    }
}

TEST_F(LevelAnimation, CanBeSlowedPausedAndPlayedAgain) {
    play({animated(
        {animation({}, {{"name", "early"}}), animation({fade()}, {{"repetitions", 1}})})});
    LHAnimation& main = *node("it").getAnimationWithName("main");
    node("it").setAnimationTimeScale(0.5F);
    // Half a second at half speed is 0.25, a quarter of the way to 200.
    step(2, 0.25F);
    EXPECT_EQ(node("it").opacity(), 50);

    main.setAnimating(false);
    step(2, 0.25F);
    EXPECT_EQ(node("it").opacity(), 50);
    main.setAnimating(true);
    // Three seconds at half speed are more than what is left, so the animation finishes and its
    // last value stays.
    advance(3);

    // Restarting does not get a finished animation going, so the opacity remains at 200 until it
    // is made active again. Then one step of 0.125 scaled seconds gives 25.
    main.restart();
    step(1, 0.25F);
    EXPECT_EQ(node("it").opacity(), 200);
    main.setActive(true);
    step(1, 0.25F);
    EXPECT_EQ(node("it").opacity(), 25);

    // Switching off either animation leaves the node with none active, although "main" was the one
    // playing.
    node("it").getAnimationWithName("early")->setActive(false);
    EXPECT_FALSE(node("it").getActiveAnimation());
}

TEST_F(LevelAnimation, AHookMayRemoveTheAnimatedNode) {
    Audience& scene = play<Audience>({animated({animation({fade()}, {{"repetitions", 1}})})});
    scene.onFinished = [](LHAnimation& finished) {
        // The hook runs inside the animation's own update. The animation has to outlive its node
        // for the rest of that call, and its node() is null from then on.
        finished.node()->animatedNode().removeFromParent();
        EXPECT_FALSE(finished.node());
    };
    // Time 2 lies past the end at 1, so the hook is called within this line, without a step.
    node("it").getActiveAnimation()->setCurrentTime(2);
    EXPECT_EQ(scene.heard, "done ");
}

TEST_F(LevelAnimation, TracksBlendTheirKeyFramesAndCarryTheBody) {
    const List tracks{ownTrack("LHPositionProperty", "positions", "{0,20}", "{100,60}"),
                      ownTrack("LHRotationProperty", "rotations", 350, 10),
                      ownTrack("LHScaleProperty", "scales", "{1,1}", "{3,2}"),
                      ownTrack("LHOpacityProperty", "opacities", 0, 255)};
    play({with(slab("it", 0, 0), {{"animations", List{animation(tracks)}}})});
    step(2, 0.25F);

    // Halfway between the key frames is {50,40} in level data; x is shifted by 44 and y is taken
    // from 320, which gives {94,280}.
    EXPECT_EQ(node("it").position(), (Vec2{94, 280}));
    // The turn takes the short way: from 350 by 20 degrees to 10, so half of it is 360. Plain
    // blending of the two numbers would give 180.
    EXPECT_EQ(node("it").rotation(), 360);
    EXPECT_EQ(node("it").scale(), (Vec2{2, 1.5F}));
    // Half of 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(node("it").opacity(), 127);
    // The body's right edge lies between the two points, about 200 from the node's position, so
    // the body has moved and grown with the node.
    EXPECT_TRUE(covers(node("it"), {293, 294}));
    EXPECT_FALSE(covers(node("it"), {295, 294}));
}

TEST_F(LevelAnimation, ATrackWaitsForItsFirstKeyFrame) {
    // Frame 4 is reached after half a second. The first step ends at frame 2, where the node keeps
    // the rotation it was loaded with.
    const Map late{{"frameIndex", 4}, {"rotations", Map{{"it", 45}}}};
    play({animated({animation({Map{{"type", "LHRotationProperty"}, {"Frames", List{late}}}})},
                   {{"rotation", 5}})});
    step(1, 0.25F);
    EXPECT_EQ(node("it").rotation(), 5);
    step(1, 0.25F);
    EXPECT_EQ(node("it").rotation(), 45);
}

TEST_F(LevelAnimation, AChildrenTrackMovesEveryDescendantButThoseWithTheirOwn) {
    const Map own = track("", "positions", Map{{"own", "{0,0}"}}, Map{{"own", "{-8,0}"}});
    // The common track names "own" as well, with {99,99}, but that node has a track of its own,
    // which wins.
    const Map all = track("LHChildrenPositionsProperty", "positions",
                          Map{{"listed", "{0,0}"}, {"own", "{99,99}"}}, Map{{"listed", "{20,40}"}});
    const Map unlisted = entry("LHNode", "unlisted", {{"generalPosition", "{1,1}"}});
    const List children{entry("LHNode", "listed", {{"children", List{unlisted}}}),
                        entry("LHNode", "own")};
    // No node is called "absent", so its track has nothing to move and must do no harm.
    const Map subproperties{{"own", own}, {"absent", own}};
    play({animated({animation({with(all, {{"subproperties", subproperties}})})},
                   {{"size", "{100,50}"}, {"children", children}})});
    step(2, 0.25F);
    // Offsets count from the middle of the parent, {50,25}. Half of {20,40} is {10,20}, which
    // gives {60,5} with y turned round; "own" is at half of {-8,0}, which gives {46,25}.
    EXPECT_EQ(node("listed").position(), (Vec2{60, 5}));
    // A descendant that the key frames do not name gets a zero position, not the {1,1} it was
    // loaded with.
    EXPECT_EQ(node("unlisted").position(), Vec2());
    EXPECT_EQ(node("own").position(), (Vec2{46, 25}));

    // The track for this node still exists, and the next step has to get along without the node.
    node("own").removeFromParent();
    step(1, 0.25F);
    EXPECT_EQ(node("it").position(), Vec2());
}

TEST_F(LevelAnimation, AChildrenTrackFilesTheTracksOfSingleDescendants) {
    const Map own = track("", "positions", Map{{"own", "{0,0}"}}, Map{{"own", "{-8,0}"}});
    const Map all =
        track("LHChildrenPositionsProperty", "positions", Map{{"other", "{1,2}"}}, Map{});
    const Map subproperties{{"own", own}, {"absent", own}};
    play({animated({animation({})},
                   {{"children", List{entry("LHNode", "own"), entry("LHNode", "other")}}})});
    LHAnimation& main = *node("it").getAnimationWithName("main");
    RefPtr<LHAnimationProperty> children = LHAnimationProperty::createWithDictionary(
        LHDictionary(with(all, {{"subproperties", subproperties}})), main);

    EXPECT_TRUE(children->canHaveSubproperties());
    EXPECT_FALSE(children->isSubproperty());
    // The track for "absent" is not filed, as there is no node for it.
    ASSERT_EQ(children->allSubproperties().size(), 1U);
    LHAnimationProperty* sub = children->subpropertyForUUID("own");
    ASSERT_TRUE(sub);
    EXPECT_FALSE(children->subpropertyForUUID("absent"));
    EXPECT_TRUE(sub->isSubproperty());
    EXPECT_EQ(sub->parentProperty(), children);
    EXPECT_EQ(sub->subpropertyNode(), &node("own"));
    EXPECT_FALSE(sub->canHaveSubproperties());
    EXPECT_EQ(sub->keyFrames().size(), 2U);

    // Time 1 is the last key frame of "own". The common track is applied afterwards and leaves
    // that node alone; the null track is ignored.
    main.updateNodeWithAnimationProperty(sub, 1);
    main.updateNodeWithAnimationProperty(children, 0);
    main.updateNodeWithAnimationProperty(nullptr, 0);
    EXPECT_EQ(node("own").position(), (Vec2{-8, 0}));
    EXPECT_EQ(node("other").position(), (Vec2{1, -2}));

    // Removal drops the parent's hold on the track, so this reference keeps it alive for the
    // checks below.
    const RefPtr<LHAnimationProperty> kept = sub;
    children->removeSubproperty(sub);
    EXPECT_FALSE(children->subpropertyForUUID("own"));
    EXPECT_FALSE(kept->isSubproperty());
    LHAnimationProperty* unplaced = children->newSubpropertyForNode(nullptr);
    // A track without a node has no UUID to be filed under, so neither it nor null is added.
    children->addSubproperty(unplaced);
    children->addSubproperty(nullptr);
    EXPECT_TRUE(children->allSubproperties().empty());
    kept->setSubpropertyNode(&node("other"));
    children->addSubproperty(kept);
    EXPECT_EQ(children->subpropertyForUUID("other"), kept);
    const RefPtr<LHAnimationProperty> replacing = children->newSubpropertyForNode(&node("other"));
    // There is one track for each node: the new one takes the place of the old, which is told that
    // it has no parent any more.
    children->addSubproperty(replacing);
    EXPECT_EQ(children->subpropertyForUUID("other"), replacing);
    EXPECT_FALSE(kept->isSubproperty());
    EXPECT_EQ(replacing->parentProperty(), children);

    // A track that cannot have subproperties gives null and logs it.
    EXPECT_FALSE(sub->newSubpropertyForNode(&node("other")));
    EXPECT_EQ(capturedLog().take("SUBCLASSERS NEED TO IMPLEMENT newSubpropertyForNode\n"), 1);

    // Lets go of the parent and empties the pool, so that the parent is really destroyed. The
    // child held here must then forget it rather than point to it.
    children = nullptr;
    Ref::drainPool();
    EXPECT_FALSE(replacing->isSubproperty()) << "outlives the track that held it";
}

TEST_F(LevelAnimation, TracksHoldTheirKeyFramesOnceAndInOrder) {
    play({animated({animation({})})});
    LHAnimation& main = *node("it").getAnimationWithName("main");
    // The indexes are given in falling order on purpose: the track keeps the order of the list and
    // does not sort.
    const List frames{Map{{"frameIndex", 3}}, Map{{"frameIndex", 1}}};
    const RefPtr<LHAnimationProperty> camera = LHAnimationProperty::createWithDictionary(
        LHDictionary(Map{{"type", "LHCameraActivateProperty"}, {"Frames", frames}}), main);
    ASSERT_EQ(camera->keyFrames().size(), 2U);
    EXPECT_EQ(camera->keyFrames()[0]->frameIndex(), 3);
    EXPECT_EQ(camera->keyFrames()[1]->frameIndex(), 1);
    EXPECT_EQ(camera->keyFrames()[0]->property(), camera);

    // A frame already in the track and a null are both ignored, so the count stays at 2.
    camera->addKeyFrame(camera->keyFrames()[0]);
    camera->addKeyFrame(nullptr);
    EXPECT_EQ(camera->keyFrames().size(), 2U);
    camera->addKeyFrame(
        LHFrame::createWithDictionary(LHDictionary(Map{{"frameIndex", 5}}), camera));
    EXPECT_EQ(camera->keyFrames().back()->frameIndex(), 5);
}

TEST(LevelKeyFrames, LookValuesUpByUUIDAndZeroForOthers) {
    const auto frame = [](const char* key, const Value& value) {
        return LHDictionary(Map{{key, Map{{"a", value}}}});
    };
    LHPositionFrame& position =
        *LHPositionFrame::createWithDictionary(frame("positions", "{1,-2}"), nullptr);
    // A key frame gives the value as written; y is turned round only when a track is applied to a
    // node.
    EXPECT_EQ(position.positionForUUID("a"), (Vec2{1, -2}));
    EXPECT_EQ(position.positionForUUID("b"), Vec2());
    LHRotationFrame& rotation =
        *LHRotationFrame::createWithDictionary(frame("rotations", 30), nullptr);
    EXPECT_EQ(rotation.rotationForUUID("a"), 30);
    EXPECT_EQ(rotation.rotationForUUID("b"), 0);
    LHScaleFrame& scale = *LHScaleFrame::createWithDictionary(frame("scales", "{2,3}"), nullptr);
    EXPECT_EQ(scale.scaleForUUID("a"), (Size{2, 3}));
    EXPECT_EQ(scale.scaleForUUID("b"), Size());
    LHOpacityFrame& opacity =
        *LHOpacityFrame::createWithDictionary(frame("opacities", 127.5), nullptr);
    // The fraction is kept in the key frame and lost only on the node.
    EXPECT_EQ(opacity.opacityForUUID("a"), 127.5F);
    EXPECT_EQ(opacity.opacityForUUID("b"), 0);
    EXPECT_EQ(LHSpriteFrame::createWithDictionary(
                  LHDictionary(Map{{"spriteSheetName", "toy-ball"}}), nullptr)
                  ->spriteFrameName(),
              "toy-ball");
}

TEST_F(LevelAnimation, EachPictureIsSetOnceAPassAlsoOnDescendants) {
    const Map blink =
        track("LHSpriteFrameProperty", "spriteSheetName", "toy-ball", "toy-ball-lit", 4);
    const Map nested{{"type", "LHChildrenSpriteFramesProperty"},
                     {"subproperties", Map{{"child", blink}}}};
    play({toy("it", "toy-crate",
              {{"children", List{toy("child", "toy-crate")}},
               {"animations", List{animation({blink, nested})}}})});
    for (int pass = 0; pass < 2; ++pass) {
        step(1, 0.25F);
        EXPECT_TRUE(shows("it", "toy-ball") && shows("child", "toy-ball"));
        step(1, 0.25F);
        EXPECT_TRUE(shows("it", "toy-ball-lit") && shows("child", "toy-ball-lit"));
        // Puts another picture in by hand after the second key frame was applied. If the track set
        // its picture at every step, this one would be overwritten; it has to last to the end of
        // the pass.
        node<LHSprite>("it").setFrameNamed("toy-crate");
        // Two steps and these three make five, so the clock has passed the end and the next pass
        // begins from frame 0.
        step(3, 0.25F);
        EXPECT_TRUE(shows("it", "toy-crate"));
    }
}

TEST_F(LevelAnimation, AnAnimationWithoutAFrameRateIsLeftOut) {
    // Eight frames at 0 a second have no length in time, so the animation is dropped with a
    // warning when the level is loaded.
    play({animated({animation({fade()}, {{"fps", 0}})})});
    EXPECT_TRUE(node("it").getAnimations().empty());
    EXPECT_EQ(capturedLog().take("WARNING: Animation main"), 1);
}

} // namespace
