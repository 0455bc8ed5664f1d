/*
 * Runs dialog actions one after another and tracks which dialogs are open. `processQueue` takes
 * actions from the front while there is a scene and no lock; a dialog locks the queue when a
 * transition begins and unlocks it when the transition ends, which resumes the queue. The stack
 * holds weak pointers, so `updateCurrentScene` clears out dead containers and replaced scenes
 * before the stack or scene is relied on.
 */
#include "scenes/QODialogManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "scenes/QODialog.h"
#include "scenes/QONodeUtils.h"

#include <algorithm>

namespace qo {

using engine::Director;
using engine::Node;
using engine::Scene;

namespace {

Scene* findCurrentScene() {
    Scene* running = Director::instance().runningScene();
    const auto* transition = dynamic_cast<engine::TransitionScene*>(running);
    return transition ? transition->incomingScene() : running;
}

} // namespace

DialogManager* DialogManager::getInstance() {
    // Never destroyed: queued actions hold dialogs, whose textures cannot be freed at process exit.
    static auto* instance = new DialogManager;
    return instance;
}

void DialogManager::addToQueue(Action action) {
    queue_.push_back(std::move(action));
    // With a scene and no lock, the action runs before this call returns.
    processQueue();
}

void DialogManager::addToQueueWhenOnTop(Dialog* dialog, Action action) {
    addToQueue([this, dialog = engine::RefPtr(dialog), action = std::move(action)] {
        runWhenOnTop(dialog, action);
    });
}

void DialogManager::hideDialog() {
    addToQueue([this] {
        if (Dialog* dialog = getCurrentDialog()) {
            // `hide` queues its action at the back and processes the queue at once. Setting the
            // later actions aside lets the hiding run first; they then go behind whatever it left
            // queued.
            const auto later = std::exchange(queue_, {});
            dialog->hide();
            queue_.insert(queue_.end(), later.begin(), later.end());
        }
    });
}

void DialogManager::lock(Dialog* dialog) {
    // This has to precede the assignment, since a change of scene clears the lock.
    updateCurrentScene();
    lockingDialog_ = dialog;
}

void DialogManager::unlock(Dialog* /*dialog*/) {
    lockingDialog_ = nullptr;
    processQueue();
}

void DialogManager::pushDialog(Node* container, Dialog* dialog, int level) {
    Node* parent = getRunningNode();
    if (ENGINE_ASSERT(parent)) {
        pauseAll(parent);
        stack_.push_back({container, dialog, {}});
        parent->addChild(container, level);
    }
}

void DialogManager::popDialog(Dialog* dialog) {
    // Fetched before the pop, because it counts from the top of the stack. The call may also empty
    // the stack if the scene has changed, hence the check that follows.
    Node* beneath = getParentNode();
    if (stack_.empty()) {
        return;
    }
    ENGINE_ASSERT(dialog == stack_.back().dialog);
    Node* container = stack_.back().container;
    stack_.pop_back();
    if (!stack_.empty() && stack_.back().whenOnTop) {
        const engine::RefPtr uncovered(stack_.back().dialog.get());
        // The postponed action goes ahead of the other waiting ones, and checks the stack again
        // when its turn comes.
        queue_.push_front([this, uncovered, action = std::exchange(stack_.back().whenOnTop, {})] {
            runWhenOnTop(uncovered, action);
        });
    }
    container->removeFromParent();
    resumeAll(beneath);
}

Dialog* DialogManager::getCurrentDialog() const {
    return ENGINE_ASSERT(!stack_.empty()) ? stack_.back().dialog.get() : nullptr;
}

Scene* DialogManager::getCurrentScene() {
    updateCurrentScene();
    return scene_;
}

Node* DialogManager::getRunningNode() {
    updateCurrentScene();
    return stack_.empty() ? scene_.get() : stack_.back().container.get();
}

Node* DialogManager::getParentNode() {
    updateCurrentScene();
    ENGINE_ASSERT(!stack_.empty());
    // With one dialog open this is the scene; with three it is the container at index 1.
    return stack_.size() < 2 ? scene_.get() : stack_[stack_.size() - 2].container.get();
}

void DialogManager::updateCurrentScene() {
    std::erase_if(stack_, [](const DialogInfo& info) { return !info.container; });
    Scene* scene = findCurrentScene();
    if (scene == scene_) {
        return;
    }
    scene_ = scene;
    lockingDialog_ = nullptr;
    // The stack is emptied before any container is removed, so code that calls back into the
    // manager finds no stale entries. Removal goes from the top down, as each container is nested
    // in the one before.
    for (auto stale = std::exchange(stack_, {}); !stale.empty(); stale.pop_back()) {
        if (Node* container = stale.back().container) {
            container->removeFromParent();
        }
    }
}

void DialogManager::processQueue() {
    updateCurrentScene();
    while (scene_ && !lockingDialog_ && !queue_.empty()) {
        const Action action = std::move(queue_.front());
        // Taken off the queue before it runs, since an action may add others or process the queue
        // itself. The loop condition is tested again afterwards because the action may have taken
        // the lock.
        queue_.pop_front();
        action();
    }
    if (!scene_ && !queue_.empty()) {
        // Nothing announces the scene that a transition is still loading, so look again next frame.
        Director::instance().scheduler().schedule(this, "await-scene", engine::Timing::once(0),
                                                  [this](float) { processQueue(); });
    }
}

void DialogManager::runWhenOnTop(Dialog* dialog, const Action& action) {
    const auto entry =
        std::ranges::find(stack_, dialog, [](const DialogInfo& info) { return info.dialog.get(); });
    if (entry == stack_.end()) {
        return;
    }
    if (&*entry == &stack_.back()) {
        action();
    } else {
        // Kept with the covered dialog until `popDialog` uncovers it and queues the action again.
        entry->whenOnTop = action;
    }
}

} // namespace qo
