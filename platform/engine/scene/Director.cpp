/*
 * Advances the game frame by frame and moves scenes on and off stage. A requested scene waits in
 * next_ until the frame's actions, timers and tasks have run; changeScene then moves it to
 * running_, and drawScene visits it. Guards around the change and the visit let the frame go on to
 * its later steps when one of them fails.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {
namespace {

// The guard lets cleanup run even when onExit fails, so actions and timers do not outlive the
// scene's time on stage.
void takeOffStage(Scene* scene) {
    if (scene) {
        scene->onExitTransitionDidStart();
        runGuarded([scene] { scene->onExit(); });
        scene->cleanup();
    }
}

} // namespace

Director& Director::instance() {
    // Never destroyed: nodes and subscriptions in static objects may outlive any other static.
    static auto* director = new Director;
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actions_(std::make_unique<ActionManager>()),
      events_(std::make_unique<EventDispatcher>()), renderer_(std::make_unique<Renderer>()) {}

Director::~Director() = default;

void Director::setView(View* view) {
    view_ = view;
    // Setting the adopted view again keeps it; another view or null destroys it, after view_ has
    // stopped pointing at it.
    if (ownView_.get() != view) {
        ownView_.reset();
    }
}

void Director::adoptView(std::unique_ptr<View> view) {
    view_ = view.get();
    ownView_ = std::move(view);
}

Size Director::windowSize() const {
    return view_ ? view_->windowSize() : Size{};
}

bool Director::isChangingScene() const {
    return next_ || dynamic_cast<const TransitionScene*>(running_.get());
}

void Director::replaceScene(Scene* scene) {
    if (ENGINE_ASSERT(scene)) {
        // Naming the running scene cancels a change that is still pending.
        next_ = scene == running_ ? nullptr : scene;
    }
}

void Director::runFrame(float elapsed) {
    if (suspended_) {
        return;
    }
    // The exchange uses up the skip, so it covers one frame. Otherwise an elapsed 1.2 counts as
    // 0.25 and a negative value as 0.
    frameTime_ =
        std::exchange(skipsFrameTime_, false) ? 0 : std::clamp(elapsed, 0.0F, MaxFrameTime);

    actions_->update(frameTime_);
    scheduler_->update(frameTime_);
    scheduler_->runPostedTasks();
    if (next_) {
        runGuarded([this] { changeScene(); });
    }
    drawScene();
    Ref::drainPool();
}

void Director::setSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) && !suspended) {
        skipNextFrameTime();
    }
}

void Director::shutDown() {
    ending_ = true;
    takeOffStage(running_);
    running_ = nullptr;
    // Cleared after the exit callbacks, so a scene that one of them has asked for is dropped too.
    next_ = nullptr;
    actions_->stopEverything();
    events_->forgetTouches();
    Ref::drainPool();
    ending_ = false;
}

void Director::changeScene() {
    const RefPtr<Scene> previous = running_;
    // Emptying next_ first keeps a request made by the callbacks below for the next frame. Both
    // local references hold the scenes until the change is over.
    const RefPtr<Scene> scene = std::exchange(next_, nullptr);

    const auto* endingTransition = dynamic_cast<TransitionScene*>(previous.get());
    // A transition is giving way to its own incoming scene, which therefore gets no enter calls
    // here; only the transition leaves.
    if (endingTransition && endingTransition->incomingScene() == scene) {
        running_ = scene;
        takeOffStage(previous);
        return;
    }

    if (auto* transition = dynamic_cast<TransitionScene*>(scene.get())) {
        // The outgoing scene stays on stage, because the transition still has to show it.
        transition->outgoing_ = previous;
    } else {
        takeOffStage(previous);
    }
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::drawScene() {
    if (!view_) {
        return;
    }
    renderer_->beginFrame(view_->viewport(), view_->windowSize());
    if (running_) {
        runGuarded([this] { running_->visit(*renderer_, {}); });
    }
    renderer_->endFrame();
    view_->present();
}

} // namespace engine
