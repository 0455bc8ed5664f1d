/*
 * Opens and closes a row of buttons by sliding them while the background's width changes
 * alongside. Both animations share one duration for all parts, scaled to the way the background
 * still has to go, and start from the present positions and width, so a reversal halfway does not
 * jump. Each node runs its own tagged action, whose last step completes that node's change and
 * tells its delegate. The instant variants set the same end state directly.
 */
#include "widgets/QOGroupNode.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "widgets/QOTouchListener.h"

namespace qo {

using engine::FiniteAction;
using engine::Node;
namespace actions = engine::actions;

namespace {

template <class Object>
void tell(Object* object, void (GroupNodeDelegate::*notification)()) {
    // The delegate is an optional base beside the object's own class, so it is looked up at run
    // time; an object without it is passed over.
    if (auto* delegate = dynamic_cast<GroupNodeDelegate*>(object)) {
        (delegate->*notification)();
    }
}

void setTouchEnabled(Node* button, bool enabled) {
    if (auto* listener = dynamic_cast<TouchListener*>(button)) {
        listener->setEnabled(enabled);
    }
}

void setWidth(Node* node, float width) {
    node->setContentSize({width, node->contentSize().height});
}

void settle(Node* button, float x, bool usable) {
    if (button) {
        button->setPositionX(x);
        button->setVisible(usable);
        setTouchEnabled(button, usable);
    }
}

FiniteAction* slide(Node* node, float duration, float x) {
    return actions::tween(duration, node->position().x, x,
                          std::bind_front(&Node::setPositionX, node));
}

FiniteAction* stretch(Node* node, float duration, float width) {
    return actions::tween(duration, node->contentSize().width, width,
                          std::bind_front(setWidth, node));
}

void animate(Node* node, FiniteAction* action, const GroupNode::EaseAction& ease,
             std::function<void()> onEnd) {
    // Stopping the earlier action also drops its closing call, so an interrupted animation does
    // not report its end or hide a button that is opening again.
    node->stopActionsWithTag(GroupNode::ActionTag);
    node->runAction(
        actions::sequence({ease ? ease(action) : action, actions::call(std::move(onEnd))}),
        GroupNode::ActionTag);
}

} // namespace

void GroupNode::setBackground(Node* background, float minimizedWidth, float maximizedWidth) {
    background_ = background;
    minimizedWidth_ = minimizedWidth;
    maximizedWidth_ = maximizedWidth;
}

void GroupNode::addButton(Node* button, float maximizedX) {
    buttons_.push_back({button, maximizedX});
}

void GroupNode::maximize() {
    if (!ENGINE_ASSERT(background_)) {
        return;
    }
    const float duration = durationTo(maximizedWidth_);
    for (const Member& member : buttons_) {
        if (Node* button = member.node) {
            button->setVisible(true);
            animate(button, slide(button, duration, member.maximizedX), maximizeEase_, [button] {
                // Touches come on when the slide ends, whereas minimize turns them off before it
                // begins.
                setTouchEnabled(button, true);
                tell(button, &GroupNodeDelegate::onMaximizationEnded);
            });
            tell(button, &GroupNodeDelegate::onMaximizationBegan);
        }
    }
    animate(background_, stretch(background_, duration, maximizedWidth_), maximizeEase_,
            [this] { tell(this, &GroupNodeDelegate::onMaximizationEnded); });
    tell(this, &GroupNodeDelegate::onMaximizationBegan);
}

void GroupNode::minimize() {
    if (!ENGINE_ASSERT(background_)) {
        return;
    }
    const float duration = durationTo(minimizedWidth_);
    for (const Member& member : buttons_) {
        if (Node* button = member.node) {
            setTouchEnabled(button, false);
            animate(button, slide(button, duration, minimizedX_), minimizeEase_, [button] {
                button->setVisible(false);
                tell(button, &GroupNodeDelegate::onMinimizationEnded);
            });
            tell(button, &GroupNodeDelegate::onMinimizationBegan);
        }
    }
    animate(background_, stretch(background_, duration, minimizedWidth_), minimizeEase_,
            [this] { tell(this, &GroupNodeDelegate::onMinimizationEnded); });
    tell(this, &GroupNodeDelegate::onMinimizationBegan);
}

void GroupNode::instantlyMaximize() {
    for (const Member& member : buttons_) {
        settle(member.node, member.maximizedX, true);
    }
    if (ENGINE_ASSERT(background_)) {
        setWidth(background_, maximizedWidth_);
    }
}

void GroupNode::instantlyMinimize() {
    for (const Member& member : buttons_) {
        settle(member.node, minimizedX_, false);
    }
    if (ENGINE_ASSERT(background_)) {
        setWidth(background_, minimizedWidth_);
    }
}

// Gives the share of the full duration that matches the way still to go. With widths 100 and 300,
// a duration of 0.4 and the background at 250, maximizing takes 0.4 * 50 / 200 = 0.1 seconds and
// minimizing 0.3. Equal widths give 0 instead of a division by zero. The background is read here,
// so callers check it first.
float GroupNode::durationTo(float width) const {
    const float range = maximizedWidth_ - minimizedWidth_;
    // An ease may have carried the background past either width.
    return range == 0 ? 0
                      : duration_ * std::abs((width - background_->contentSize().width) / range);
}

} // namespace qo
