#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

class Touch;

/// A window on a taller container, which is dragged, flung or wheeled up and down and springs back
/// at its ends. The content size is the window's, and the anchor its lower left corner.
///
/// The container's nodes are neither drawn nor touched outside the window, and a touch that turns
/// into a drag is cancelled for them.
class ScrollView : public Node {
public:
    static ScrollView* create();
    bool init() override;

    Size viewSize() const { return contentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    /// The top of what is shown stays at the top.
    void setContentSize(Size size) override;

    /// The plain node that holds what scrolls; its content size is the extent of that. Only those
    /// of its children that reach into the window, or have no height, are drawn.
    Node* container() const { return container_; }
    /// Takes the place of the present one, which leaves.
    void setContainer(Node* container);

    /// Where the container's lower left corner lies in the window.
    Vec2 contentOffset() const { return container_->position(); }
    /// Jumps to the nearest offset within range, so a very low one shows the top. A container
    /// shorter than the window hangs from its top.
    void setContentOffset(Vec2 offset);

    bool letsTouchThrough(Vec2 worldPoint) const override;
    void onEnter() override;
    void update(float frameTime) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void pause() override;

private:
    struct Drag {
        /// The finger has gone far enough to be no tap.
        bool moving;
        /// Since the last frame.
        float travelled = 0;
    };

    void listen(Node& sensor);
    bool beginDrag();
    /// Returns whether the list has followed the finger.
    bool continueDrag(const Touch& touch);
    void turnWheel(float notches);
    void coast(float frameTime);

    float topOffset() const;
    float withinRange(float offset) const;
    /// How far the offset lies beyond its range, with its sign.
    float overshoot() const;
    void moveBy(float distance);

    RefPtr<Node> container_;
    std::optional<Drag> drag_;
    /// Points a second, upwards.
    float velocity_ = 0;
};

} // namespace engine
