/*
 * Gives a row of buttons its sliding, its click tracking and its closing tap. A subclass calls
 * setUp() once its layout has bound the buttons, and passes an opener whose action calls toggle().
 * Taps outside the row arrive in pressed(), and expanded_ tells both which way to go.
 */
#include "interfaces/home-scene/ButtonRow.h"

#include "common/Click.h"
#include "common/ZoomInButton.h"
#include "engine/actions/Actions.h"
#include "interfaces/home-scene/HomeScene.h"

namespace {

constexpr float CollapseEaseRate = 0.5F;

qo::GroupNode::EaseAction easedBy(const engine::easing::Curve& curve) {
    return [curve](engine::FiniteAction* action) { return engine::actions::eased(action, curve); };
}

} // namespace

bool ButtonRow::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setTouchType(qo::TouchType::Outside);
    setCancelTouchEnd(true);
    setClickCallback([this] { pressed(); });
    return true;
}

bool ButtonRow::bindMembers(layout::MemberBinder members) {
    return members.bind("background", background_);
}

void ButtonRow::setUp(float duration, const Entry& opener, std::initializer_list<Entry> entries) {
    const auto wire = [](const Entry& entry) {
        // The entry is captured by copy, because the list it comes from is gone when setUp()
        // returns.
        entry.button->setClickCallback([entry] {
            click(HomeScene::Screen, entry.label);
            entry.action();
        });
    };
    // The opener gets a click handler but is not added to the group, so it does not slide with the
    // others.
    wire(opener);
    for (const Entry& entry : entries) {
        wire(entry);
        addButton(entry.button, entry.button->position().x);
    }

    const engine::Size size = background_->contentSize();
    setBackground(background_, size.height, size.width);
    setMinPositionX(size.height / 2);
    setDuration(duration);
    setMaximizeEaseAction(easedBy(engine::easing::backOut()));
    setMinimizeEaseAction(easedBy(engine::easing::out(CollapseEaseRate)));
    instantlyMinimize();
}

void ButtonRow::toggle() {
    expanded_ = !expanded_;
    if (expanded_) {
        maximize();
    } else {
        minimize();
    }
}

void ButtonRow::pressed() {
    // Taps outside also arrive while the row is shut; without this test they would open it.
    if (expanded_) {
        click();
        toggle();
    }
}
