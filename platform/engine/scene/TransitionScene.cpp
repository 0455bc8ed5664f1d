/*
 * Drives the enter, exit and cleanup calls of two scenes while it stands between them. `onEnter`
 * turns input off and enters the incoming scene, `finish` asks the director for the swap, and
 * `onExit` takes the outgoing scene down and settles what becomes of the incoming one.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/core/Guarded.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

// Must be constructed while the outgoing scene is still the running one, since it is looked up
// here.
TransitionScene::TransitionScene(Scene* incoming)
    : incoming_(incoming), outgoing_(Director::instance().runningScene()) {}

void TransitionScene::finish() {
    // A transition that another scene is replacing has no say any more.
    Director& director = Director::instance();
    if (ENGINE_ASSERT(incoming_) && director.runningScene() == this && !director.nextScene()) {
        director.replaceScene(incoming_);
    }
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outgoing_) {
        outgoing_->onExitTransitionDidStart();
    }
    Director::instance().events().setEnabled(false);
    enterIncomingScene();
}

void TransitionScene::onExit() {
    Scene::onExit();
    const Scene* successor = Director::instance().runningScene();
    // When another transition follows, input stays off for it.
    if (successor == this || !dynamic_cast<const TransitionScene*>(successor)) {
        Director::instance().events().setEnabled(true);
    }

    exitOutgoingScene();
    if (hasHandedOver()) {
        incoming_->onEnterTransitionDidFinish();
    } else if (incoming_ && incoming_->isRunning()) {
        incoming_->onExitTransitionDidStart();
        incoming_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outgoing_) {
        outgoing_->cleanup();
    }
    // After a handover the incoming scene is the running one and must keep its state.
    if (incoming_ && !hasHandedOver()) {
        incoming_->cleanup();
    }
}

void TransitionScene::setIncomingScene(Scene* scene) {
    incoming_ = scene;
    if (isRunning()) {
        enterIncomingScene();
    }
}

void TransitionScene::exitOutgoingScene() {
    // The check lets `onExit` call this again after a subclass has done so early.
    if (outgoing_ && outgoing_->isRunning()) {
        runGuarded([this] { outgoing_->onExit(); });
    }
}

void TransitionScene::enterIncomingScene() {
    if (incoming_ && !incoming_->isRunning()) {
        // Input is off until the transition ends, so it must go on whatever happens.
        runGuarded([this] { incoming_->onEnter(); });
    }
}

bool TransitionScene::hasHandedOver() const {
    return incoming_ && Director::instance().runningScene() == incoming_;
}

} // namespace engine
