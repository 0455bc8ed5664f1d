/*
 * Scrolls a list by touch, wheel and direct calls, and checks where it comes to rest and which
 * taps reach its button. The vertical offset runs from the view's height minus the content's,
 * where the top of the list shows, up to 0, where the bottom shows. Most tests start at the top,
 * move the list, let time pass and compare the offset.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// A window from (100, 100) to (200, 200) on a list 500 high, which one button fills.
class ScrollViewTest : public support::EngineTest {
protected:
    // 100 - 500: the view's height less that of the content.
    static constexpr float Top = -400;

    explicit ScrollViewTest(Graphics graphics = Graphics::None) : EngineTest(graphics) {
        view_->setPosition({100, 100});
        view_->setViewSize({100, 100});
        view_->container()->setContentSize({100, 500});
        // Beyond the range on purpose: it is held at -400.
        view_->setContentOffset({0, -500});
        scene().addChild(view_);

        ControlButton* row = ControlButton::create();
        row->setContentSize({100, 500});
        row->setAnchor({});
        row->setHandler([this] { ++taps_; });
        view_->container()->addChild(row);
    }

    float offset() const { return view_->contentOffset().y; }

    // Keeps the view alive while a test has it out of the scene.
    RefPtr<ScrollView> view_ = ScrollView::create();
    int taps_ = 0;
};

TEST_F(ScrollViewTest, KeepsTheOffsetInRangeAndTheTopAtTheTop) {
    EXPECT_EQ(offset(), Top);
    view_->setViewSize({100, 60});
    // The range now starts at 60 - 500 = -440, and the list follows so that its top stays in
    // place.
    EXPECT_EQ(offset(), -440);
    view_->setContentOffset({0, 70});
    EXPECT_EQ(offset(), 0);

    view_->container()->setContentSize({100, 25});
    view_->setContentOffset({});
    // Content shorter than the view hangs from the top: 60 - 25 = 35.
    EXPECT_EQ(offset(), 35);
}

TEST_F(ScrollViewTest, FollowsTheFingerAndStaysWhereItRested) {
    touchDown({150, 110});
    touchMove({150, 170});
    // The rest before lifting uses up the speed, so no coasting follows.
    advance(0.5F);
    touchUp({150, 170});
    advance(1);
    EXPECT_NEAR(offset(), Top + 60, 0.1F);
}

TEST_F(ScrollViewTest, CoastsAfterAFlingUntilATouchCatchesIt) {
    drag({150, 110}, {150, 190});
    const float released = offset();
    advance(0.1F);
    EXPECT_GT(offset(), released + 15);

    tap({150, 150});
    const float caught = offset();
    advance(1);
    EXPECT_EQ(offset(), caught);
    // A touch that stops a moving list is not passed on as a tap.
    EXPECT_EQ(taps_, 0);
}

// Pulled 80 points past the end, the list gives way by only 10 to 50. The second part ends at
// exactly 0 even with coarse frames of a quarter second.
TEST_F(ScrollViewTest, ResistsBeyondItsEndsAndSpringsBack) {
    drag({150, 190}, {150, 110});
    EXPECT_LT(offset(), Top - 10);
    EXPECT_GT(offset(), Top - 50);
    advance(1);
    EXPECT_EQ(offset(), Top);

    view_->setContentOffset({0, -100});
    drag({150, 110}, {150, 190}, 2);
    step(6, 0.25F);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, RowsGetTapsButNeitherDragsNorTouchesOutsideTheWindow) {
    // Three points of movement still count as a tap.
    drag({150, 150}, {150, 153});
    EXPECT_EQ(taps_, 1);
    // The button reaches down to y = -300 here, but this part of it is outside the window.
    tap({150, 50});
    drag({150, 120}, {150, 180});
    EXPECT_EQ(taps_, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsOnlyOverAVisibleViewAndStopsAtTheEnd) {
    scroll({50, 150}, -1);
    view_->setVisible(false);
    scroll({150, 150}, -1);
    advance(1);
    EXPECT_EQ(offset(), Top);

    view_->setVisible(true);
    scroll({150, 150}, -1);
    advance(2);
    EXPECT_NEAR(offset(), Top + 45, 1);
    scroll({150, 150}, -100);
    // Watches the whole way, so overshooting and coming back would be noticed too.
    EXPECT_FALSE(advanceUntil([this] { return offset() > 0; }, 3));
    EXPECT_NEAR(offset(), 0, 1);
}

TEST_F(ScrollViewTest, CanBeDraggedAgainAfterLeavingInMidDrag) {
    touchDown({150, 110});
    view_->removeFromParent(false);
    // The view is out of the scene when the finger lifts, so it must not go on waiting for that
    // touch.
    touchUp({150, 110});
    scene().addChild(view_);

    drag({150, 110}, {150, 190});
    EXPECT_GT(offset(), Top + 50);
}

class DrawnScrollView : public ScrollViewTest {
protected:
    DrawnScrollView() : ScrollViewTest(Graphics::Offscreen) {}
};

TEST_F(DrawnScrollView, ClipsItsRowsAndSkipsThoseOutOfSight) {
    for (float y = 0; y < 500; y += 40) {
        Sprite* row = Sprite::create("orange.jpg");
        row->setAnchor({});
        row->setContentSize({100, 40});
        row->setPosition({0, y});
        view_->container()->addChild(row);
    }
    // Content from 210 to 310 is in view, which touches the three rows starting at 200, 240 and
    // 280. The outer two stick out by 10 points, so 98 and 202 would be coloured without the clip.
    view_->setContentOffset({0, -210});

    EXPECT_NE(colorAt({150, 101}), Black);
    EXPECT_NE(colorAt({150, 199}), Black);
    EXPECT_EQ(colorAt({150, 98}), Black);
    EXPECT_EQ(colorAt({150, 202}), Black);
    EXPECT_EQ(drawFrame().vertices, 3 * 6);
}

} // namespace
