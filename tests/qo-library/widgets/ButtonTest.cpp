/*
 * Drives buttons with simulated touches and checks when a click comes, when it is put off and when
 * it is dropped. The fixture places one active button, and each click appends the button's name to
 * a shared string, so the string shows both the number and the order of clicks. Buttons also
 * affect each other: while one is pressed or waits for its zoom to end, the others take no press.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "widgets/QOButton.h"
#include "widgets/QONodeButton.h"
#include "widgets/QOTouchManager.h"

namespace qo {
namespace {

using engine::Vec2;

// With a size of 40 around this centre, the first button reaches from 100 to 140 on both axes.
constexpr Vec2 OnFirst{120, 120};
constexpr Vec2 OnSecond{220, 120};
constexpr Vec2 Elsewhere{20, 20};

// Each call makes a new frame, so the sprite test can tell the states apart by comparing pointers.
engine::SpriteFrame* newFrame() {
    return engine::SpriteFrame::create(engine::Texture::create(engine::Bitmap::blank(80, 80)));
}

class Buttons : public support::EngineTest {
protected:
    /// 40 points square; a click appends its name.
    template <class Kind = ActiveNodeButton>
    Kind* addButton(Vec2 center, char name) {
        Kind* button = Kind::create();
        button->setContentSize({40, 40});
        button->setAnchor(engine::Center);
        button->setPosition(center);
        button->setClickCallback([this, name] { clicks += name; });
        scene().addChild(button);
        return button;
    }

    std::string clicks;
    ActiveNodeButton* first = addButton(OnFirst, '1');
};

TEST_F(Buttons, ClickOnlyWhenEnabledVisibleAndHit) {
    // A NodeButton takes no touches until it is enabled, unlike the ActiveNodeButton of the
    // fixture.
    auto* plain = addButton<NodeButton>(OnSecond, '2');
    tap(OnSecond);
    // Half a point beyond the right edge is a miss, while the corner at 140 tapped further down
    // still counts as a hit.
    tap({140.5F, 140});
    // Hiding the parent is enough to stop the button, whose own visibility is not touched.
    scene().setVisible(false);
    tap(OnFirst);
    EXPECT_EQ(clicks, "");

    scene().setVisible(true);
    plain->setEnabled(true);
    tap(OnSecond);
    tap({140, 140});
    EXPECT_EQ(clicks, "21");
}

TEST_F(Buttons, OnlyOneIsPressedAtATime) {
    addButton(OnSecond, '2');
    touchDown(OnFirst, 0);
    // The second finger comes down while the first button is held, so its press and its release
    // are both ignored.
    touchDown(OnSecond, 1);
    touchUp(OnSecond, 1);
    touchUp(OnFirst, 0);
    EXPECT_EQ(clicks, "1");

    // A button that goes while it is pressed never hears the finger lift.
    touchDown(OnFirst);
    first->removeFromParent();
    touchUp(OnFirst);
    tap(OnSecond);
    EXPECT_EQ(clicks, "12");
}

TEST_F(Buttons, AMoveSpoilsTheClickOnlyAsConfigured) {
    // Without cancelling, only the end point counts: 50 to the right is outside, and 50 back is
    // inside again. With it, a single move of 2.5 spoils the click, but eight moves of about 2.2
    // do not, although they add up to nearly 18. The limit therefore applies to each move and not
    // to their sum.
    const struct {
        bool cancels;
        std::vector<Vec2> steps;
        bool clicks;
    } cases[] = {
        {false, {{50, 0}}, false},
        {false, {{50, 0}, {-50, 0}}, true},
        {true, {{-2.5F, 0}}, false},
        {true, std::vector<Vec2>(8, {2, -1}), true},
    };
    for (const auto& example : cases) {
        first->setCancelTouchEnd(example.cancels);
        Vec2 finger = OnFirst;
        touchDown(finger);
        for (const Vec2 move : example.steps) {
            touchMove(finger += move);
        }
        touchUp(finger);
        // Taking the string empties it for the next case. Its size of 0 or 1 is compared with the
        // flag, and the pointer difference prints the index of the case.
        EXPECT_EQ(std::exchange(clicks, {}).size(), example.clicks) << &example - cases;
        EXPECT_EQ(first->getButtonState(), ButtonState::Normal);
    }
}

TEST_F(Buttons, ZoomPutsTheClickOffAndKeepsOtherButtonsWaiting) {
    addButton(OnSecond, '2');
    first->setZoom(true);
    // The callback runs late, yet must get the original touch, an event that is not stopped and a
    // button back at its normal scale. It also removes the button from within its own callback.
    // The fixture's click callback would add a 1 as well, so the single 1 expected below shows
    // that it does not run too.
    first->setTouchUpCallback([&](engine::Touch* touch, engine::Event* event) {
        EXPECT_EQ(touch->location(), OnFirst);
        EXPECT_FALSE(event->isStopped());
        EXPECT_EQ(first->scaleX(), 1);
        clicks += '1';
        first->removeFromParent();
    });

    touchDown(OnFirst);
    step(1, 0.01F);
    touchUp(OnFirst);
    // This press falls into the wait of the first button and must be lost, not kept for later.
    touchDown(OnSecond);
    touchUp(OnSecond);
    step(3, 0.01F);
    // After 0.04 seconds the button is at its largest. At 0.07 the click is still due, and at 0.09
    // it has come.
    EXPECT_NEAR(first->scaleX(), 1.15F, 0.001F);
    step(3, 0.01F);
    EXPECT_EQ(clicks, "");
    step(2, 0.01F);
    EXPECT_EQ(clicks, "1");
    tap(OnSecond);
    EXPECT_EQ(clicks, "12");
}

TEST_F(Buttons, AClickPutOffThatNeverComesLetsTheOthersBePressed) {
    constexpr Vec2 OnThird{320, 120};
    addButton(OnSecond, '2');
    // Two ways to keep the zoom from finishing, and with it the click that waits for the zoom.
    const std::function<void(engine::Node*)> preventions[] = {
        [](engine::Node* button) { button->removeFromParent(); },
        [](engine::Node* button) { button->pause(); },
    };
    for (const auto& prevent : preventions) {
        auto* zooming = addButton(OnThird, '3');
        zooming->setZoom(true);
        touchDown(OnThird);
        touchUp(OnThird);
        prevent(zooming);
        advance(0.5F);
        tap(OnSecond);
        // Only the 2 may arrive: the third button's click is gone, and it no longer holds back the
        // others.
        EXPECT_EQ(std::exchange(clicks, {}), "2") << &prevent - preventions;
    }
}

TEST_F(Buttons, AClickPutOffIsDroppedOnceTheSceneIsChanging) {
    first->setZoom(true);
    tap(OnFirst);
    // The scene is replaced while the click is still waiting for the zoom.
    engine::Director::instance().replaceScene(engine::Scene::create());
    step(1, 0.2F);
    step(1, 0.2F);
    EXPECT_EQ(clicks, "");
    // A lock left behind here would keep buttons in the next scene from being pressed.
    EXPECT_FALSE(TouchManager::getInstance()->isLocked());
}

TEST_F(Buttons, ZoomBackWhenTheFingerLeavesOrIsCancelled) {
    first->setZoom(true);
    // The zoom multiplies the base scale by 1.15, so 0.8 becomes 0.92, and the negative sign of a
    // mirrored button is kept.
    first->setBaseScale(-0.8F, 0.8F);
    const auto settlesAt = [&](Vec2 scale) {
        advance(0.1F);
        return support::isNear(first->scale(), scale);
    };
    touchDown(OnFirst);
    EXPECT_TRUE(settlesAt({-0.92F, 0.92F}));
    touchMove(Elsewhere);
    EXPECT_TRUE(settlesAt({-0.8F, 0.8F}));
    touchMove(OnFirst);
    EXPECT_TRUE(settlesAt({-0.92F, 0.92F}));
    // A cancelled touch shrinks the button as leaving it does, and neither gives a click.
    engine::Director::instance().events().cancelTouches();
    EXPECT_TRUE(settlesAt({-0.8F, 0.8F}));
    EXPECT_EQ(clicks, "");
}

TEST_F(Buttons, ASpriteButtonShowsTheFrameOfItsState) {
    // This reference keeps the button alive after its removal from the scene, when its frame is
    // read once more.
    const engine::RefPtr button = addButton<ActiveButton>(OnSecond, '2');
    engine::SpriteFrame* normal = newFrame();
    engine::SpriteFrame* pressed = newFrame();
    engine::SpriteFrame* disabled = newFrame();
    button->setSpriteFrameForState(ButtonState::Normal, normal);
    button->setSpriteFrameForState(ButtonState::Disabled, disabled);
    button->setClickCallback([&] { button->setEnabled(false); });

    touchDown(OnSecond);
    // No frame is set for the pressed state yet, so the normal one stays.
    EXPECT_EQ(button->frame(), normal);
    button->setSpriteFrameForState(ButtonState::Pressed, pressed);
    // A frame set for the state the button is in shows at once, without waiting for a change of
    // state.
    EXPECT_EQ(button->frame(), pressed);
    touchUp(OnSecond);
    EXPECT_EQ(button->frame(), disabled);
    button->setEnabled(true);
    EXPECT_EQ(button->frame(), normal);
    button->removeFromParent();
    // Leaving the scene alone brings up the disabled frame, though the button had just been
    // enabled.
    EXPECT_EQ(button->frame(), disabled);
}

} // namespace
} // namespace qo
