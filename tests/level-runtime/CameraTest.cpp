/*
 * Checks which part of the world the level's camera shows while it follows, looks, zooms and
 * drives parallax layers. A test calls film to load a world larger than the screen with one hero
 * and one camera, moves the hero or gives the camera an order, and steps, since the view is
 * brought up to date frame by frame. Results are read back through the world node, by asking which
 * world point lies under a given screen point.
 */
#include "LevelTest.h"
#include "camera/LHCamera.h"

using namespace engine;
using namespace levels;
using support::isNear;

namespace {

constexpr Vec2 ScreenCenter{284, 160};

class LevelCamera : public LevelTest {
protected:
    /// A world from (44, 0) to (1484, 640) with a node "hero" at (700, 300).
    LHCamera& film(const Map& cameraKeys, List others = {}) {
        // The hero and the camera go behind the entries in others, so a parallax there names nodes
        // that come later in the list. Keys in cameraKeys replace the defaults.
        others.push_back(entry("LHNode", "hero", {{"generalPosition", at(700, 300)}}));
        others.push_back(entry("LHCamera", "camera",
                               with({{"activeCamera", true},
                                     {"generalPosition", at(500, 250)},
                                     {"offset", "{0,0}"},
                                     {"zoomValue", 1}},
                                    cameraKeys)));
        // The rectangle counts in units of 480 by 320 points with y downwards: 44 + 3 * 480 = 1484
        // wide, and from y = 320 + 320 = 640 down to 0.
        play(others, {{"gameWorld", Map{{"general", "{{0,-1},{3,2}}"}}}});
        return node<LHCamera>("camera");
    }

    Vec2 viewCenter() { return world().toNodeSpace(ScreenCenter); }

    void walk(Vec2 stride, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            node("hero").setPosition(node("hero").position() + stride);
            step();
        }
    }
};

TEST_F(LevelCamera, FollowsWithinItsBoundsUntilTheNodeLeaves) {
    LHCamera& camera = film({{"followedNodeUUID", "hero"}, {"restrictToGameWorld", true}});
    EXPECT_TRUE(isNear(viewCenter(), {700, 300}));
    walk({-900, -900}, 1);
    EXPECT_TRUE(isNear(world().toNodeSpace({0, 0}), {44, 0}));
    walk({3000, 3000}, 1);
    EXPECT_TRUE(isNear(world().toNodeSpace({568, 320}), {1484, 640}));

    // The reference keeps the hero alive after its removal, so that it can still be moved. The
    // view must stay in its corner, which shows that the camera no longer reads the node.
    const RefPtr hero(&node("hero"));
    hero->removeFromParent();
    hero->setPosition({700, 300});
    step();
    EXPECT_EQ(camera.followedNode(), nullptr);
    EXPECT_TRUE(isNear(world().toNodeSpace({568, 320}), {1484, 640}));
}

TEST_F(LevelCamera, TheDeadZoneMakesRoomAheadOfTheNode) {
    // A quarter of the 568 by 320 screen reaches 71 and 40 points to either side of its middle,
    // which caps the lead. After the turn, three frames of 10 points shift it by 20, from -71 to
    // -51.
    film({{"followedNodeUUID", "hero"}, {"importantArea", "{0.25,0.25}"}});
    const auto lead = [this] { return viewCenter() - node("hero").position(); };
    walk({-10, -10}, 20);
    EXPECT_TRUE(isNear(lead(), {-71, -40}));
    walk({10, 10}, 3);
    EXPECT_TRUE(isNear(lead(), {-51, -20}));
    walk({10, 10}, 20);
    EXPECT_TRUE(isNear(lead(), {71, 40}));
}

TEST_F(LevelCamera, ASmoothDeadZoneShiftsAtHalfTheSpeed) {
    film(
        {{"followedNodeUUID", "hero"}, {"importantArea", "{0.25,0.25}"}, {"smoothMovement", true}});
    walk({-10, -10}, 20);
    walk({10, 10}, 3);
    // The same walk shifts the lead by 20 points without smoothing and by 10 with it, from -71 to
    // -61.
    EXPECT_TRUE(isNear(viewCenter() - node("hero").position(), {-61, -30}));
}

TEST_F(LevelCamera, TheOffsetShiftsTheViewAndALockedAxisIsNotCentred) {
    // The offset is (71, -80) points. A locked axis takes the node's own place, and the offset
    // twice.
    const std::pair<Map, Vec2> cases[] = {
        {{}, {-416 + 71, -140 - 80}},
        {{{"lockX", true}}, {700 + 2 * 71, -140 - 80}},
        {{{"lockY", true}}, {-416 + 71, 300 - 2 * 80}},
    };
    for (const auto& [locks, worldPosition] : cases) {
        film(with({{"followedNodeUUID", "hero"}, {"offset", "{0.125,-0.25}"}}, locks));
        step();
        EXPECT_TRUE(isNear(world().position(), worldPosition));
    }
}

TEST_F(LevelCamera, OnlyTheActiveCameraMovesTheView) {
    LHCamera& first = film({}, {entry("LHCamera", "second", {{"generalPosition", at(900, 400)}})});
    EXPECT_TRUE(isNear(viewCenter(), {500, 250}));

    // Activating one camera takes the view from the other, whose later orders must change neither
    // the view nor its own zoom.
    node<LHCamera>("second").setActive(true);
    first.followNode(&node("hero"));
    first.zoomToValueInSeconds(2, 0);
    step();
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(isNear(viewCenter(), {900, 400}));
    EXPECT_EQ(first.getZoomValue(), 1);
}

TEST_F(LevelCamera, LooksAtAPlaceAndGlidesBack) {
    LHCamera& camera = film({});
    // Durations are in milliseconds, so half a second covers half the way from (500, 250) to (700,
    // 300). The second order comes while the first is running and is ignored.
    camera.lookAtNodeInSeconds(&node("hero"), 1000);
    camera.lookAtPositionInSeconds({0, 0}, 0);
    advance(0.5F);
    EXPECT_TRUE(isNear(viewCenter(), {600, 275}, 1));
    advance(1);
    EXPECT_TRUE(isNear(viewCenter(), {700, 300}));

    camera.resetLookAtInSeconds(1000);
    advance(0.5F);
    EXPECT_TRUE(isNear(viewCenter(), {600, 275}, 1));
    advance(0.6F);
    EXPECT_TRUE(isNear(viewCenter(), {500, 250}));
    EXPECT_FALSE(camera.isLookingAt());
}

TEST_F(LevelCamera, PinchAndWheelZoomAboutTheirPlace) {
    LHCamera& camera = film({{"zoomOnPinchOrScroll", true}, {"restrictToGameWorld", true}});
    const Vec2 place{200, 100};
    // Taken before zooming, so the later comparison shows that the world point under the fingers
    // stayed there.
    const Vec2 underIt = world().toNodeSpace(place);
    // The first of the six moves only measures the distance.
    pinch(place, 50, 110, 6);
    EXPECT_NEAR(camera.getZoomValue(), 2, 1e-4);
    scroll(place, -1);
    EXPECT_NEAR(camera.getZoomValue(), 1.95, 1e-4);
    EXPECT_TRUE(isNear(world().toNodeSpace(place), underIt));

    pinch(place, 100, 90, 10);
    EXPECT_NEAR(camera.getZoomValue(), 1.95, 1e-4) << "too slow for a pinch";
    // The world is 1440 by 640 points, so filling the screen takes at least 568 / 1440 = 0.39
    // across and 320 / 640 = 0.5 upwards. The larger one is the limit.
    pinch(place, 300, 20, 20);
    EXPECT_FLOAT_EQ(camera.getZoomValue(), 0.5F) << "the world just fills the screen";

    camera.zoomToValueInSeconds(1.5F, 1000);
    advance(0.5F);
    EXPECT_NEAR(camera.getZoomValue(), 1, 0.01);
    advance(1);
    camera.setUsePinchOrScrollWheelToZoom(false);
    scroll(place, 1);
    EXPECT_FLOAT_EQ(camera.getZoomValue(), 1.5F);
}

TEST_F(LevelCamera, ParallaxLayersTakeTheirShareOfTheMovementAtAnyZoom) {
    for (const char* watched : {"hero", "camera"}) {
        const Map layer = entry("LHParallaxLayer", "hills", {{"xRatio", 0.5}, {"yRatio", 0.25}});
        LHCamera& camera =
            film({{"followedNodeUUID", "hero"}},
                 {entry("LHParallax", "far",
                        {{"followedNodeUUID", watched}, {"children", List{layer}}})});
        step();
        camera.setZoomValue(2);
        walk({100, 40}, 1);
        // The layer moves by its ratios of the watched node's way, 100 * 0.5 and 40 * 0.25. These
        // are world points, so a zoom of 2 must not double them, and watching the camera gives the
        // same as watching the hero that it follows.
        EXPECT_TRUE(isNear(node<Node>("hills").position(), {50, 10})) << watched;
        EXPECT_EQ(camera.getZoomValue(), 2);
        EXPECT_TRUE(isNear(viewCenter(), {800, 340}));
    }
}

} // namespace
