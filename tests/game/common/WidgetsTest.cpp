/*
 * Checks small widgets: a button that sets a group of check boxes together, and two nodes that
 * work out their scale or size on entering the scene. The latter are prepared first and measured
 * after shown().
 */
#include "common/AutoScaleBackground.h"
#include "common/AutoSizeNode.h"
#include "common/CheckAllButton.h"
#include "common/LayoutFile.h"
#include "support/game/DialogTest.h"

namespace {

using Widgets = support::DialogTest;

// The least a check box needs to be created; the test reads its state directly.
struct Row : qo::CheckBox {
    void onStateChanged(bool /*checked*/) override {}
};

TEST_F(Widgets, TheCheckAllButtonTogglesItsRowsAndShowsTheState) {
    auto* all = shown(LayoutFile("CheckAllButton").read<CheckAllButton>());
    all->setPosition({100, 100});
    Row row;
    all->addCheckBox(&row);
    const auto* box = find<engine::Sprite>(all->children().front());

    // The first press checks the row and the second clears it.
    for (const bool checked : {true, false}) {
        pressText("All");
        EXPECT_EQ(row.isChecked(), checked);
        EXPECT_EQ(box->frame(), engine::SpriteFrameCache::instance().find(
                                    checked ? "icon-checkbox-checked.png" : "icon-checkbox.png"));
    }
}

TEST_F(Widgets, SelfSizingNodesMeasureThemselvesOnEntering) {
    auto* background = AutoScaleBackground::create();
    background->setContentSize({142, 160});
    // The background fills a scene of 568 by 320: 568 / 142 = 4 and 320 / 160 = 2.
    EXPECT_EQ(shown(background)->scale(), (engine::Vec2{4, 2}));

    auto* child = engine::Node::create();
    child->setContentSize({30, 10});
    child->setPosition({20, 5});
    auto* row = AutoSizeNode::create();
    row->setScale(2);
    row->addChild(child);
    // The width reaches the child's right edge, 20 + 30 = 50. The height stays 0, and the row's
    // own scale of 2 does not enter into it.
    EXPECT_EQ(shown(row)->contentSize(), (engine::Size{50, 0}));
}

} // namespace
