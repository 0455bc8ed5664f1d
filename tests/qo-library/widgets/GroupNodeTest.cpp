/*
 * Opens and closes a row with a sliding button and a growing background, and checks positions,
 * touch state and notifications partway. The row and its button record what they hear in the same
 * form, so their strings can be compared. The fixture starts out minimized, with a full animation
 * lasting one second.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"
#include "widgets/QOGroupNode.h"
#include "widgets/QONodeButton.h"

namespace qo {
namespace {

class Listening : public NodeButton, public GroupNodeDelegate {
public:
    void onMinimizationBegan() override { heard += "min("; }
    void onMinimizationEnded() override { heard += ")min "; }
    void onMaximizationBegan() override { heard += "max("; }
    void onMaximizationEnded() override { heard += ")max "; }

    std::string heard;
};

class Row : public Listening, public GroupNode {};

class Group : public support::EngineTest {
protected:
    Group() {
        row->addChild(background);
        row->addChild(button);
        // Only the height matters here, since the row sets the width, from 40 when minimized to
        // 140 when maximized.
        background->setContentSize({0, 30});
        row->setBackground(background, 40, 140);
        row->setDuration(1);
        row->setMinPositionX(20);
        row->addButton(button, 120);
        row->instantlyMinimize();
        show(row);
    }

    Row* row = engine::create<Row>();
    engine::Node* background = engine::Node::create();
    Listening* button = engine::create<Listening>();
};

TEST_F(Group, ButtonsTakeTouchesOnlyOnceTheyHaveSlidOut) {
    row->setMaximizeEaseAction(
        [](auto* action) { return engine::actions::eased(action, engine::easing::in(2)); });
    row->maximize();
    advance(0.5F);
    // Easing in with power 2 turns half the time into a quarter of the way: 20 + 0.25 * (120 - 20)
    // = 45.
    EXPECT_NEAR(button->position().x, 45, 0.1F);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());

    advance(0.55F);
    EXPECT_EQ(background->contentSize(), (engine::Size{140, 30}));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(row->heard, "max()max ");

    row->minimize();
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(Group, AnInterruptedAnimationTurnsBackInProportion) {
    row->maximize();
    advance(0.5F);
    row->minimize();
    advance(0.25F);
    // Half a second of opening brings the width to 90, and the way back takes the same half
    // second. Halfway through that it is 65, where a full second would have left 77.5.
    EXPECT_NEAR(background->contentSize().width, 65, 0.1F);

    advance(0.3F);
    EXPECT_EQ(button->position().x, 20);
    EXPECT_FALSE(button->isVisible());
    advance(1);
    // The opening was broken off, so its end is never reported, even after a further second.
    EXPECT_EQ(row->heard, "max(min()min ");
    EXPECT_EQ(button->heard, row->heard);
}

} // namespace
} // namespace qo
