/*
 * Keeps each node's children sorted by local z and then by arrival, and derives drawing from that
 * order. Adding and removing also carry a child on and off stage when its parent is running.
 * Callbacks may change the tree during any of this, so walks go over copies of the child list and
 * check that a child still belongs here before they use it.
 */
#include "engine/scene/Node.h"

#include "engine/core/Guarded.h"

#include <algorithm>

namespace engine {

Node* Node::create() {
    return make<Node>();
}

// Climbs until a parent cascades nothing. White or Opaque stands in for the part that does not
// cascade and leaves the node's own value as it is. Half opacity under a cascading parent at half
// opacity gives about a quarter.
Color4 Node::displayedColor() const {
    const Color4 own = Color4::of(color_, opacity_);
    if (!parent_ || !(parent_->cascadesColor_ || parent_->cascadesOpacity_)) {
        return own;
    }
    const Color4 above = parent_->displayedColor();
    return own * Color4::of(parent_->cascadesColor_ ? above.rgb() : White,
                            parent_->cascadesOpacity_ ? above.a : Opaque);
}

void Node::addChild(Node* child) {
    if (!ENGINE_ASSERT(child && child != this && !child->parent_)) {
        return;
    }
    // One count serves all nodes, so a child that is added again gets a higher number and goes
    // behind its siblings of equal z in the list.
    static std::uint64_t arrivals = 0;
    child->arrival_ = ++arrivals;
    child->parent_ = this;
    insertChild(child);
    child->followNormalizedPosition();

    if (running_) {
        // The child's onEnter may remove it again, which would drop the parent's reference. For
        // the same reason the test below asks whether it is still running.
        const RefPtr<Node> keptAlive(child);
        child->onEnter();
        if (transitionFinished_ && child->running_ && !child->transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::addChild(Node* child, int localZ) {
    if (child) {
        child->setLocalZ(localZ);
    }
    addChild(child);
}

void Node::insertChild(Node* child) {
    const auto place = std::ranges::upper_bound(children_, child->siblingOrder(), {},
                                                [](Node* node) { return node->siblingOrder(); });
    children_.insert(place, child);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) {
        return;
    }
    // Erasing the child below may release the last other reference to it.
    const RefPtr<Node> keptAlive(child);
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanUp) {
        child->cleanup();
    }
    // The child's own callbacks may have moved it elsewhere.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase(children_, child);
    }
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) {
        parent_->removeChild(this, cleanUp);
    }
}

// When several children share the tag, the first in drawing order is returned.
Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](Node* child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childNamed(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [name](Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZ(int z) {
    // The arrival number stays, so a node that goes to z 1 and back to 0 regains its old place
    // among its siblings. The local reference carries it through the erase.
    if (std::exchange(localZ_, z) != z && parent_) {
        const RefPtr<Node> keptAlive(this);
        std::erase(parent_->children_, this);
        parent_->insertChild(this);
    }
}

bool Node::isDrawnBefore(const Node& other) const {
    if (globalZ_ != other.globalZ_) {
        return globalZ_ < other.globalZ_;
    }
    return drawingPath() < other.drawingPath();
}

// Paths run from the root down and compare step by step. Below a shared parent whose own content
// ends in {0, 0}, a child {-1, 7} sorts before it and a child {0, 7} after it. Arrival numbers
// start at 1, so no added child ties with that entry.
std::vector<Node::SiblingOrder> Node::drawingPath() const {
    // A node's own content sorts like a child at z 0 that was added before all others.
    std::vector<SiblingOrder> path{{0, 0}};
    for (const Node* node = this; node; node = node->parent_) {
        path.push_back(node->siblingOrder());
    }
    std::ranges::reverse(path);
    return path;
}

void Node::forEachChild(void (*call)(Node&)) {
    // A copy, because the call may add and remove children.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) {
            // One child's failure must not leave its siblings half on stage.
            runGuarded([&] { call(*child); });
        }
    }
}

// Draws the node's own content once, before the first child at z 0 or above. With children at -2,
// -1, 0 and 3 it comes third; with none at 0 or above it comes after the loop.
void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) {
        return;
    }
    const Transform toWorld = parentToWorld * transformToParent();
    bool drawn = false;
    // The copy holds references, so a child removed meanwhile stays valid and is skipped, and one
    // added meanwhile waits for the next visit.
    for (Node* child : std::vector(children_)) {
        if (child->localZ_ >= 0 && !std::exchange(drawn, true)) {
            draw(renderer, toWorld);
        }
        if (child->parent_ == this) {
            child->visit(renderer, toWorld);
        }
    }
    if (!drawn) {
        draw(renderer, toWorld);
    }
}

} // namespace engine
