/*
 * Turns requests to show or hide a dialog into actions queued with the `DialogManager`, and runs
 * the registered callbacks around each transition. The start of a transition locks the queue
 * before its callbacks run, and the end unlocks it before them. Subclasses supply the transitions
 * themselves and must call the began and ended functions in pairs, or the queue stays locked.
 */
#include "scenes/QODialog.h"

#include "engine/core/Guarded.h"
#include "scenes/QODialogManager.h"

namespace qo {
namespace {

/// Takes a copy, since a callback may add more. One that throws must not leave the queue locked.
void runAll(std::multimap<int, Dialog::Callback> callbacks) {
    for (const auto& [priority, callback] : callbacks) {
        engine::runGuarded(callback);
    }
}

} // namespace

bool Dialog::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setTouchType(TouchType::Outside);
    setClickCallback([this] { hide(); });
    return true;
}

void Dialog::show(int level) {
    // The exchange sets the flag and returns its old value, so a second call queues nothing. The
    // flag is not reset, so a dialog object can be shown only once.
    if (!std::exchange(showRequested_, true)) {
        DialogManager::getInstance()->addToQueue(
            [self = engine::RefPtr(this), level] { self->internalShow(level); });
    }
}

void Dialog::hide() {
    // Before `show`, the test stops at the first operand and leaves `hideRequested_` false, so a
    // later `hide` still works.
    if (showRequested_ && !std::exchange(hideRequested_, true)) {
        DialogManager::getInstance()->addToQueueWhenOnTop(this, [this] { internalHide(); });
    }
}

Dialog* Dialog::addOnShowBeganCallback(Callback callback, int priority) {
    showBegan_.emplace(priority, std::move(callback));
    return this;
}

Dialog* Dialog::addOnShowEndedCallback(ParentCallback callback, int priority) {
    showEnded_.emplace(priority, bindParent(std::move(callback)));
    return this;
}

Dialog* Dialog::addOnHideBeganCallback(ParentCallback callback, int priority) {
    hideBegan_.emplace(priority, bindParent(std::move(callback)));
    return this;
}

Dialog* Dialog::addOnHideEndedCallback(Callback callback, int priority) {
    hideEnded_.emplace(priority, std::move(callback));
    return this;
}

void Dialog::invokeOnShowBeganCallbacks() {
    beginTransition(showBegan_);
}

void Dialog::invokeOnShowEndedCallbacks() {
    endTransition(showEnded_);
}

void Dialog::invokeOnHideBeganCallbacks() {
    beginTransition(hideBegan_);
}

void Dialog::invokeOnHideEndedCallbacks() {
    endTransition(hideEnded_);
}

void Dialog::pushDialog(engine::Node* container, Dialog* dialog, int level) {
    DialogManager::getInstance()->pushDialog(container, dialog, level);
}

void Dialog::popDialog(Dialog* dialog) {
    DialogManager::getInstance()->popDialog(dialog);
}

Dialog::Callback Dialog::bindParent(ParentCallback callback) {
    // The parent is looked up when the callback runs, because the dialog may have no container yet
    // when the callback is added.
    return [this, callback = std::move(callback)] { callback(parent(), this); };
}

void Dialog::beginTransition(const CallbackList& callbacks) {
    const engine::RefPtr keptAlive(this);
    // Locking first makes any action that a callback queues wait until the transition ends.
    DialogManager::getInstance()->lock(this);
    runAll(callbacks);
}

void Dialog::endTransition(const CallbackList& callbacks) {
    // The next queued action may be this dialog's own hiding, which lets go of both.
    const engine::RefPtr keptAlive(this);
    const engine::RefPtr container(parent());
    // If `hide` was called during the entrance, the hiding starts inside this call, so the
    // hide-began callbacks can run before the show-ended ones.
    DialogManager::getInstance()->unlock(this);
    runAll(callbacks);
}

} // namespace qo
