/*
 * Tests panning, zooming and gliding of a map made of layers. Map joins a node to Gesture: touches
 * come in through its listener, its update passes on the frame time that drives the glide, and
 * borders that are hit are collected in a list. The tests move simulated fingers or set zoom and
 * view directly, and then compare the position and scale of the ground layer. The screen measures
 * 568 by 320 points.
 */
#include "engine/scene/Node.h"
#include "scenes/QOGesture.h"
#include "support/EngineTest.h"

namespace qo {
namespace {

using engine::Node;
using engine::Vec2;
using support::isNear;

constexpr Vec2 Middle{284, 160};

class Map : public Node, public Gesture {
public:
    Map() {
        addChild(ground);
        addChild(clouds);
        setHorizonOffset(2000);
        // The clouds get an offset of their own, which makes them grow faster than the ground when
        // zooming in.
        addLayer(clouds, -250);
        addLayer(ground, 0);
        addListener(createTouchListener());
        // Without this the node's update is not called each frame, and a released map would not
        // glide.
        scheduleUpdate();
    }

    void update(float frameTime) override { Gesture::update(frameTime); }
    void onCollideWithBorders(Border border) override { borders.push_back(border); }

    Node* ground = Node::create();
    Node* clouds = Node::create();
    std::vector<Border> borders;
};

class Camera : public support::EngineTest {
protected:
    /// How far the ground moves with one step of a finger, and how far it glides afterwards.
    std::pair<Vec2, Vec2> flick(Vec2 move) {
        const Vec2 start = map->ground->position();
        // The finger starts one point to the left and moves to the middle, so the drag has begun
        // before the step that is measured. That first point is not part of the expected movement.
        touchDown(Middle - Vec2{1, 0});
        touchMove(Middle);
        touchMove(Middle + move);
        touchUp(Middle + move);
        const Vec2 released = map->ground->position();
        advance(1);
        return {released - start, map->ground->position() - released};
    }

    Map* map = shown(engine::make<Map>());
};

TEST_F(Camera, PinchKeepsThePointUnderTheFingersWithinTheZoomRange) {
    // At scale 1 the ground just fills the screen, so there is nowhere to move.
    EXPECT_EQ(flick({30, 0}).first, Vec2{});

    const Vec2 pivot{200, 120};
    pinch(pivot, 50, 100);
    EXPECT_GT(map->ground->scaleX(), 1.7F);
    // The ground was at the origin with scale 1, so this point of it lay under the fingers and
    // must still do so.
    EXPECT_TRUE(isNear(map->ground->toWorldSpace(pivot), pivot));
    EXPECT_GT(map->clouds->scaleX(), map->ground->scaleX());
    EXPECT_TRUE(map->clouds->isVisible());

    // Six times the distance would go far beyond the limit, so the scale stops at exactly 3.
    pinch(pivot, 50, 300);
    EXPECT_EQ(map->ground->scaleX(), 3);
    EXPECT_FALSE(map->clouds->isVisible());

    pinch(pivot, 300, 10);
    EXPECT_EQ(map->ground->scaleX(), 1);
    EXPECT_EQ(map->ground->position(), Vec2{});
    EXPECT_TRUE(map->clouds->isVisible());
}

TEST_F(Camera, FollowsAFingerAndGlidesAfterAFlick) {
    // Half a point is too little to follow. A step of length 10 is followed without a glide, and
    // one of 11 glides. The distances fit a speed that drops by one each frame from at most 20: 11
    // + 10 + ... + 1 = 66 and 20 + 19 + ... + 1 = 210.
    const struct {
        Vec2 move;
        Vec2 followed;
        Vec2 glided;
    } cases[] = {
        {{0.5F, 0.5F}, {}, {}},
        {{6, 8}, {6, 8}, {}},
        {{0, -11}, {0, -11}, {0, -66}},
        {{30, 0}, {30, 0}, {210, 0}},
    };
    map->setZoomValue(2);
    for (const auto& [move, followed, glided] : cases) {
        // Back to the middle for each case. At scale 2 the left border is 284 points away, and the
        // longest case uses 30 + 210 = 240, so no border is hit.
        map->lookAt(Middle);
        const auto result = flick(move);
        EXPECT_TRUE(isNear(result.first, followed));
        EXPECT_TRUE(isNear(result.second, glided));
    }
    EXPECT_TRUE(map->borders.empty());

    // A later nudge must not inherit the flick's speed.
    const Vec2 rest = map->ground->position();
    drag(Middle, Middle + Vec2{1, 0}, 1);
    advance(1);
    EXPECT_EQ(map->ground->position(), rest);
}

TEST_F(Camera, AGlideStopsAtTheBorder) {
    map->setZoomValue(2);
    map->lookAt({180, 160});
    EXPECT_TRUE(isNear(map->ground->toWorldSpace({180, 160}), Middle));
    // At scale 2 this view puts the ground at 284 - 360 = -76. The drag leaves 46 points, less
    // than the glide of 210, so it ends at 0 and reports the left border once.
    flick({30, 0});
    EXPECT_EQ(map->ground->position().x, 0);
    EXPECT_EQ(map->borders, std::vector{Gesture::Border::Left});
}

TEST_F(Camera, ShowsNothingBeyondTheView) {
    map->setViewSize({568, 200});
    map->setZoomValue(2);
    map->lookAt({1000, 1000});
    // The point asked for lies outside the view, so the view's far corner stops at the top right
    // corner of the screen.
    EXPECT_TRUE(isNear(map->ground->toWorldSpace({568, 200}), {568, 320}));
    EXPECT_EQ(map->borders.back(), Gesture::Border::Top);
}

TEST_F(Camera, ForgetsAFingerThatLiftedUnheard) {
    map->setZoomValue(2);
    touchDown({50, 50}, 1);
    // While paused the map does not hear finger 1 lift. If that finger were still counted, the
    // next one would make a pinch instead of a drag.
    map->pause();
    touchUp({50, 50}, 1);
    map->resume();
    EXPECT_TRUE(isNear(flick({5, 0}).first, {5, 0}));
}

} // namespace
} // namespace qo
