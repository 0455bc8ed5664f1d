#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class EventListener;
class Renderer;
struct Timing;

/// An element of the scene graph. A parent holds one reference to each child; a child only points
/// at its parent. A node's actions, timers and listeners end with it and never keep it alive.
class Node : public Ref {
public:
    static constexpr int NoTag = -1;

    static Node* create();
    ~Node() override;

    /// The second phase of `engine::create`.
    virtual bool init() { return true; }

    // Placement

    /// Where the anchor lies in the parent's space.
    virtual Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position().y}); }
    void setPositionY(float y) { setPosition({position().x, y}); }
    /// Keeps the node at a fraction of its parent's size, until the next `setPosition`.
    void setNormalizedPosition(Vec2 fraction);
    std::optional<Vec2> normalizedPosition() const { return normalizedPosition_; }

    /// Degrees, clockwise.
    virtual float rotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    Vec2 scale() const { return scale_; }
    /// Every other scale setter goes through this one.
    virtual void setScaleXY(Vec2 scale);
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScaleX(float x) { setScaleXY({x, scale_.y}); }
    void setScaleY(float y) { setScaleXY({scale_.x, y}); }

    /// The fraction of the content size that the node is placed by, and turns and scales about.
    Vec2 anchor() const { return anchor_; }
    virtual void setAnchor(Vec2 anchor);
    Vec2 anchorInPoints() const { return contentSize_.pointAt(anchor_); }
    /// When set, the position places the lower left corner; the anchor is still the pivot.
    void setPositionedByCorner(bool byCorner);

    virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// The upright box round the content, in the parent's space.
    virtual Rect boundingBox() const;
    const Transform& transformToParent() const;
    Transform transformToWorld() const;
    /// The node's own space has its origin in the lower left corner of the content.
    Vec2 toWorldSpace(Vec2 point) const { return transformToWorld().apply(point); }
    Vec2 toNodeSpace(Vec2 worldPoint) const;

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    Color3 color() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether the children are tinted, or faded, with this node. Both are off at first.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// Colour and opacity as drawn, with what cascades from above; not premultiplied.
    Color4 displayedColor() const;

    // Tree

    Node* parent() const { return parent_; }
    /// In drawing order: by local z, then by order of addition.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    /// The child must have no parent. It enters at once when this node is running.
    virtual void addChild(Node* child);
    void addChild(Node* child, int localZ);
    /// The child leaves; `cleanUp` also stops the actions and timers of its subtree. Its listeners
    /// stay, so it can be added elsewhere.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeAllChildren();
    /// May destroy this node.
    void removeFromParent(bool cleanUp = true);
    Node* childWithTag(int tag) const;
    Node* childNamed(std::string_view name) const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Children below 0 are drawn behind their parent.
    int localZ() const { return localZ_; }
    void setLocalZ(int z);
    /// Orders this node's own drawing against the whole scene's; children do not inherit it.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }
    bool isDrawnBefore(const Node& other) const;

    // Life on stage. An override calls its base, which passes the call down the tree.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops the actions and timers of the subtree.
    virtual void cleanup();

    /// Holds the actions and timers that this node has now, and silences its touch and key
    /// listeners. Not counted, and not passed down. Leaving pauses and entering resumes.
    virtual void pause();
    virtual void resume();

    // Actions, timers and listeners. What is started before entry waits for entry.

    /// Returns the action, which is held until it ends.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    Action* actionWithTag(int tag) const;
    std::size_t actionCount() const;
    void stopAction(Action* action);
    void stopActionsWithTag(int tag);
    void stopAllActions();

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*frameTime*/) {}

    /// Starts a timer, in place of this node's timer of the same key; see `Scheduler`.
    void schedule(std::string key, const Timing& timing, std::function<void(float)> callback);
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// The listener is asked in the reverse of drawing order, and is held until this node goes.
    void addListener(EventListener* listener);
    /// Whether a touch that begins there is offered to the descendants' single-touch listeners.
    virtual bool letsTouchThrough(Vec2 /*worldPoint*/) const { return true; }

    // Drawing

    /// Draws the subtree, if visible. Nodes may be added and removed meanwhile.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Submits this node's own content.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

private:
    using SiblingOrder = std::pair<int, std::uint64_t>;

    SiblingOrder siblingOrder() const { return {localZ_, arrival_}; }
    std::vector<SiblingOrder> drawingPath() const;
    void insertChild(Node* child);
    void followNormalizedPosition();
    void forEachChild(void (*call)(Node&));

    Vec2 position_;
    std::optional<Vec2> normalizedPosition_;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    bool positionedByCorner_ = false;
    mutable std::optional<Transform> toParent_;

    bool visible_ = true;
    Color3 color_;
    std::uint8_t opacity_ = Opaque;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    int tag_ = NoTag;
    std::string name_;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    float globalZ_ = 0;

    bool running_ = false;
    bool transitionFinished_ = false;
};

} // namespace engine
