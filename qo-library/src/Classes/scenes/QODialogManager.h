#pragma once

#include "engine/core/Ref.h"
#include "support/QONonCopyable.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace qo {

class Dialog;

/// The stack of open dialogs, and the queue that keeps them from opening or closing during each
/// other's transitions. Each dialog's container is a child of the one before, or of the scene,
/// which is paused meanwhile. The scene owns them: when it is replaced, the stack and the lock are
/// dropped.
class DialogManager : private NonCopyable {
public:
    using Action = std::function<void()>;

    static DialogManager* getInstance();

    /// Actions run in order, as soon as no dialog holds the lock and there is a scene to show them
    /// in.
    void addToQueue(Action action);
    /// Queues an action that, if the dialog is covered when its turn comes, waits aside until the
    /// dialog is on top again. It is dropped if the dialog is not open by then.
    void addToQueueWhenOnTop(Dialog* dialog, Action action);
    /// Hides the dialog that is on top when the request's turn comes, ahead of all later actions.
    void hideDialog();
    bool hasWaitingActions() const { return !queue_.empty(); }
    /// Whether a dialog is on its way in or out.
    bool isLocked() const { return lockingDialog_ != nullptr; }

    void lock(Dialog* dialog);
    void unlock(Dialog* dialog);

    void pushDialog(engine::Node* container, Dialog* dialog, int level);
    void popDialog(Dialog* dialog);

    /// The top dialog; with none open, an assertion line and null.
    Dialog* getCurrentDialog() const;
    /// The running scene, or the incoming scene of a running transition, which may be null.
    engine::Scene* getCurrentScene();
    /// The top container, or the scene when no dialog is open.
    engine::Node* getRunningNode();
    /// What lies beneath the top container.
    engine::Node* getParentNode();

private:
    struct DialogInfo {
        engine::WeakPtr<engine::Node> container;
        engine::WeakPtr<Dialog> dialog;
        Action whenOnTop;
    };

    DialogManager() = default;

    void updateCurrentScene();
    void processQueue();
    void runWhenOnTop(Dialog* dialog, const Action& action);

    engine::WeakPtr<engine::Scene> scene_;
    engine::WeakPtr<Dialog> lockingDialog_;
    std::deque<Action> queue_;
    std::vector<DialogInfo> stack_;
};

} // namespace qo
