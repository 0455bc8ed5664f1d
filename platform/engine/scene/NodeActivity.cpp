/*
 * Connects a node to the director's action manager, scheduler and event dispatcher, which all know
 * it by its pointer. Work started while the node is off stage is handed over as paused; onEnter
 * resumes it and onExit pauses it again. The stage calls pass down the tree through forEachChild,
 * and the running_ and transitionFinished_ flags keep a child from entering twice when callbacks
 * add or move nodes.
 */
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

ActionManager& actionManager() {
    return Director::instance().actions();
}

Scheduler& scheduler() {
    return Director::instance().scheduler();
}

EventDispatcher& dispatcher() {
    return Director::instance().events();
}

void setActivityPaused(Node* node, bool paused) {
    actionManager().setPaused(node, paused);
    scheduler().setPaused(node, paused);
    dispatcher().setPaused(node, paused);
}

} // namespace

// The three services must forget the pointer before the node is gone. Children that someone else
// still holds live on without a parent.
Node::~Node() {
    actionManager().stopAll(this);
    scheduler().unscheduleAll(this);
    dispatcher().removeListenersOf(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
    }
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a callback enters through addChild.
    running_ = true;
    transitionFinished_ = false;
    forEachChild([](Node& child) {
        // A sibling's `onEnter` may have brought this child in already, or taken the parent out.
        if (!child.running_ && child.parent_->running_) {
            child.onEnter();
        }
    });
    // A child's onEnter may have taken this node off stage, and then its activity has to stay
    // paused.
    if (running_) {
        resume();
    }
}

void Node::onEnterTransitionDidFinish() {
    // Set first, so that addChild also passes this call to children that arrive during the walk;
    // the test below spares them a second one.
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (!child.transitionFinished_) {
            child.onEnterTransitionDidFinish();
        }
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node& child) { child.onExitTransitionDidStart(); });
}

void Node::onExit() {
    pause();
    // Cleared before the walk, so that a child added by an exit callback does not enter a node
    // that is leaving.
    running_ = false;
    forEachChild([](Node& child) {
        if (child.running_) {
            child.onExit();
        }
    });
}

void Node::cleanup() {
    stopAllActions();
    scheduler().unscheduleAll(this);
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::pause() {
    setActivityPaused(this, true);
}

void Node::resume() {
    setActivityPaused(this, false);
}

Action* Node::runAction(Action* action) {
    actionManager().run(action, this, !running_);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    action->setTag(tag);
    return runAction(action);
}

Action* Node::actionWithTag(int tag) const {
    return actionManager().find(this, tag);
}

std::size_t Node::actionCount() const {
    return actionManager().count(this);
}

void Node::stopAction(Action* action) {
    actionManager().stop(this, action);
}

void Node::stopActionsWithTag(int tag) {
    // Each search yields one action, so the loop goes on until none with the tag is left.
    while (Action* action = actionWithTag(tag)) {
        stopAction(action);
    }
}

void Node::stopAllActions() {
    actionManager().stopAll(this);
}

void Node::scheduleUpdate() {
    // The raw pointer lets the node die while scheduled, and the destructor then unschedules it.
    // The reference lasts for one call, because update may remove the node from its parent.
    const auto callUpdate = [this](float frameTime) {
        const RefPtr<Node> keptAlive(this);
        update(frameTime);
    };
    scheduler().scheduleUpdate(this, callUpdate, !running_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::string key, const Timing& timing, std::function<void(float)> callback) {
    // The callback may release this node just as update may, so it gets the same protection.
    auto fire = [this, callback = std::move(callback)](float elapsed) {
        const RefPtr<Node> keptAlive(this);
        callback(elapsed);
    };
    scheduler().schedule(this, std::move(key), timing, std::move(fire), !running_);
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback) {
    // Goes through schedule, so it shares the keys of repeating timers and replaces one that has
    // the same key.
    schedule(std::move(key), Timing::once(delay),
             [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::addListener(EventListener* listener) {
    dispatcher().addListener(listener, this);
}

} // namespace engine
