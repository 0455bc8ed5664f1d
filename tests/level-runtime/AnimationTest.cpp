#include "LevelTest.h"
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
    return ownTrack("LHOpacityProperty", "opacities", 0, 200);
}

/// An active animation of 8 frames that lasts one second.
Map animation(const List& tracks, const Map& changes = {}) {
    Map properties;
    for (const Value& each : tracks) {
        properties[std::to_string(properties.size())] = each;
    }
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
    const std::pair<int, const char*> cases[] = {
        {1, "done "}, {3, "again again done "}, {0, "again again again again "}};
    for (const auto& [repetitions, heard] : cases) {
        const Audience& scene =
            play<Audience>({animated({animation({fade()}, {{"repetitions", repetitions}})})});
        step(4, 0.25F);
        EXPECT_EQ(scene.heard, "") << "a clock exactly at the end has not passed it";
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
    step(2, 0.25F);
    EXPECT_EQ(node("it").opacity(), 50);

    main.setAnimating(false);
    step(2, 0.25F);
    EXPECT_EQ(node("it").opacity(), 50);
    main.setAnimating(true);
    advance(3);

    main.restart();
    step(1, 0.25F);
    EXPECT_EQ(node("it").opacity(), 200);
    main.setActive(true);
    step(1, 0.25F);
    EXPECT_EQ(node("it").opacity(), 25);

    node("it").getAnimationWithName("early")->setActive(false);
    EXPECT_FALSE(node("it").getActiveAnimation());
}

TEST_F(LevelAnimation, AHookMayRemoveTheAnimatedNode) {
    Audience& scene = play<Audience>({animated({animation({fade()}, {{"repetitions", 1}})})});
    scene.onFinished = [](LHAnimation& finished) {
        finished.node()->animatedNode().removeFromParent();
        EXPECT_FALSE(finished.node());
    };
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

    EXPECT_EQ(node("it").position(), (Vec2{94, 280}));
    EXPECT_EQ(node("it").rotation(), 360);
    EXPECT_EQ(node("it").scale(), (Vec2{2, 1.5F}));
    EXPECT_EQ(node("it").opacity(), 127);
    EXPECT_TRUE(covers(node("it"), {293, 294}));
    EXPECT_FALSE(covers(node("it"), {295, 294}));
}

TEST_F(LevelAnimation, ATrackWaitsForItsFirstKeyFrame) {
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
    const Map all = track("LHChildrenPositionsProperty", "positions",
                          Map{{"listed", "{0,0}"}, {"own", "{99,99}"}}, Map{{"listed", "{20,40}"}});
    const Map unlisted = entry("LHNode", "unlisted", {{"generalPosition", "{1,1}"}});
    const List children{entry("LHNode", "listed", {{"children", List{unlisted}}}),
                        entry("LHNode", "own")};
    const Map subproperties{{"own", own}, {"absent", own}};
    play({animated({animation({with(all, {{"subproperties", subproperties}})})},
                   {{"size", "{100,50}"}, {"children", children}})});
    step(2, 0.25F);
    EXPECT_EQ(node("listed").position(), (Vec2{60, 5}));
    EXPECT_EQ(node("unlisted").position(), Vec2());
    EXPECT_EQ(node("own").position(), (Vec2{46, 25}));

    node("own").removeFromParent();
    step(1, 0.25F);
    EXPECT_EQ(node("it").position(), Vec2());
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
        node<LHSprite>("it").setFrameNamed("toy-crate");
        step(3, 0.25F);
        EXPECT_TRUE(shows("it", "toy-crate"));
    }
}

TEST_F(LevelAnimation, AnAnimationWithoutAFrameRateIsLeftOut) {
    play({animated({animation({fade()}, {{"fps", 0}})})});
    EXPECT_TRUE(node("it").getAnimations().empty());
    EXPECT_EQ(capturedLog().take("WARNING: Animation main"), 1);
}

} // namespace
