#pragma once

#include "widgets/QONodeButton.h"

#include <functional>
#include <map>

namespace qo {

/// The base of every pop-up. Showing and hiding are queued with the `DialogManager`, and each
/// happens at most once. A tap beside the dialog's content size hides it.
class Dialog : public ActiveNodeButton {
public:
    using Callback = std::function<void()>;
    /// `parent` is the container that the dialog sits in.
    using ParentCallback = std::function<void(engine::Node* parent, Dialog* dialog)>;

    bool init() override;

    /// `level` is the z-order of the dialog's container. The queue keeps the dialog alive
    /// meanwhile.
    void show(int level = 0);
    /// A dialog that another covers stays until it is on top again. Does nothing before `show`.
    void hide();
    bool isHideRequested() const { return hideRequested_; }

    /// Callbacks run by ascending priority, then in the order of addition. The calls chain.
    Dialog* addOnShowBeganCallback(Callback callback, int priority = 0);
    Dialog* addOnShowEndedCallback(ParentCallback callback, int priority = 0);
    Dialog* addOnHideBeganCallback(ParentCallback callback, int priority = 0);
    Dialog* addOnHideEndedCallback(Callback callback, int priority = 0);

protected:
    /// Calls `invokeOnShowBeganCallbacks`, puts the dialog in a container, calls `pushDialog`,
    /// plays the entrance and ends with `invokeOnShowEndedCallbacks`.
    virtual void internalShow(int level) = 0;
    /// Calls `invokeOnHideBeganCallbacks`, plays the exit, then calls `popDialog` and
    /// `invokeOnHideEndedCallbacks`. Whatever action or queue entry makes those calls keeps the
    /// dialog alive for them.
    virtual void internalHide() = 0;

    /// "Began" holds the manager's queue. "Ended" frees it, which starts the next queued action
    /// before the callbacks run.
    void invokeOnShowBeganCallbacks();
    void invokeOnShowEndedCallbacks();
    void invokeOnHideBeganCallbacks();
    void invokeOnHideEndedCallbacks();

    static void pushDialog(engine::Node* container, Dialog* dialog, int level);
    static void popDialog(Dialog* dialog);

private:
    using CallbackList = std::multimap<int, Callback>;

    Callback bindParent(ParentCallback callback);
    void beginTransition(const CallbackList& callbacks);
    void endTransition(const CallbackList& callbacks);

    bool showRequested_ = false;
    bool hideRequested_ = false;
    CallbackList showBegan_;
    CallbackList showEnded_;
    CallbackList hideBegan_;
    CallbackList hideEnded_;
};

} // namespace qo
