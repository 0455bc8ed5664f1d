#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class FiniteAction;
class Node;
} // namespace engine

namespace qo {

/// Mixed into a group, or into one of its buttons, to hear when its animation begins and ends.
class GroupNodeDelegate {
public:
    virtual ~GroupNodeDelegate() = default;

    virtual void onMinimizationBegan() {}
    virtual void onMinimizationEnded() {}
    virtual void onMaximizationBegan() {}
    virtual void onMaximizationEnded() {}
};

/// A collapsible row of buttons on a stretchable background, mixed in beside a node. It owns none
/// of them. An animation that interrupts the other goes on from where that one stopped.
class GroupNode {
public:
    /// Returns the action to run in place of the given one, normally that one eased.
    using EaseAction = std::function<engine::FiniteAction*(engine::FiniteAction*)>;

    static constexpr int ActionTag = 123333;

    virtual ~GroupNode() = default;

    /// The seconds of a whole animation.
    void setDuration(float seconds) { duration_ = seconds; }
    /// Where all buttons gather when minimized.
    void setMinPositionX(float x) { minimizedX_ = x; }
    /// `background` is stretched through its content size; the two widths differ.
    void setBackground(engine::Node* background, float minimizedWidth, float maximizedWidth);
    /// A button that is a `TouchListener` takes touches only while the group is maximized.
    void addButton(engine::Node* button, float maximizedX);
    void setMinimizeEaseAction(EaseAction ease) { minimizeEase_ = std::move(ease); }
    void setMaximizeEaseAction(EaseAction ease) { maximizeEase_ = std::move(ease); }

    void maximize();
    void minimize();

    /// These neither stop an animation nor tell the delegates.
    void instantlyMaximize();
    void instantlyMinimize();

private:
    struct Member {
        engine::WeakPtr<engine::Node> node;
        float maximizedX;
    };

    float durationTo(float width) const;

    float duration_ = 0;
    engine::WeakPtr<engine::Node> background_;
    float minimizedWidth_ = 0;
    float maximizedWidth_ = 0;
    float minimizedX_ = 0;
    std::vector<Member> buttons_;
    EaseAction minimizeEase_;
    EaseAction maximizeEase_;
};

} // namespace qo
