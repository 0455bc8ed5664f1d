/*
 * Links two check boxes to a check-all box and reads the order of their notifications from one
 * string. Changes run both ways: the check-all box sets its members, and a member's change makes
 * it work out its own state again.
 */
#include "widgets/QOCheckBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace qo {
namespace {

/// Notes each change as its name and a sign.
template <class Base>
class Noted : public Base {
public:
    Noted(std::string& changes, char name) : changes_(changes), name_(name) {}

private:
    void onStateChanged(bool checked) override { changes_ += {name_, checked ? '+' : '-'}; }

    std::string& changes_;
    char name_;
};

class CheckBoxes : public testing::Test {
protected:
    CheckBoxes() {
        all.addCheckBox(&a);
        all.addCheckBox(&b);
        all.setOnStateChangedCallback([this](bool) { changes += "!"; });
    }

    std::string takeChanges() { return std::exchange(changes, {}); }

    // The boxes keep a reference to this string, so it has to be declared before them and
    // destroyed after them.
    std::string changes;
    Noted<CheckBox> a{changes, 'a'};
    Noted<CheckAllBox> all{changes, '*'};
    Noted<CheckBox> b{changes, 'b'};
};

TEST_F(CheckBoxes, TheCheckAllBoxAndItsMembersFollowEachOther) {
    all.check();
    // The check-all box reports itself and calls its callback before it passes the change on to
    // its members.
    EXPECT_EQ(takeChanges(), "*+!a+b+");
    a.uncheck();
    EXPECT_EQ(takeChanges(), "a-*-!");
    EXPECT_TRUE(all.any());
    a.check();
    EXPECT_EQ(takeChanges(), "a+*+!");

    a.uncheck();
    takeChanges();
    all.uncheck();
    // Unchecking one member had already cleared the check-all box, so only b changes and no
    // callback follows.
    EXPECT_EQ(takeChanges(), "b-");
    EXPECT_TRUE(all.none());
}

TEST_F(CheckBoxes, ADestroyedMemberLeavesTheList) {
    all.check();
    auto late = std::make_unique<Noted<CheckBox>>(changes, 'c');
    all.addCheckBox(late.get());
    a.check();
    EXPECT_FALSE(all.isChecked());

    // Once the unchecked c is gone, the remaining a and b are both checked.
    late.reset();
    all.updateState();
    EXPECT_TRUE(all.isChecked());
    EXPECT_EQ(all.getCheckBoxList().size(), 2U);
}

} // namespace
} // namespace qo
