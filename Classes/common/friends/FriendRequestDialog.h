#pragma once

#include "common/DialogBase.h"
#include "common/friends/FriendChecklist.h"

#include <deque>

namespace engine {
class Label;
}

/// The base of the dialogs that ask the checked friends for something. One request holds only so
/// many friends, so they go out in batches, each when the one before has completed. The dialog
/// hides after the last, and when one fails or is cancelled.
class FriendRequestDialog : public PopUpDialog {
public:
    /// A batch holds the checked friends among so many consecutive rows.
    static constexpr std::size_t RowsPerBatch = 49;

    bool init() override;

protected:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    /// The handler of the action button; it goes on to `sendRequests`.
    virtual void pressedAction() = 0;
    /// Asks for lives, unless it is overridden.
    virtual void sendBatch(const std::string& ids);

    /// All are checked at first.
    void showFriendList(std::vector<InvitableFriendInfo> friends);
    void sendRequests();
    /// Sends the next batch, or hides the dialog when there is none.
    void onAskLifeSucceed();

    engine::Label* actionLabel() const { return actionLabel_; }

private:
    /// A request has failed or was cancelled.
    void onAskLifeFinished();

    FriendChecklist list_{"friendScrollView", "actionButton"};
    engine::Node* friendLayer_ = nullptr;
    engine::Node* noFriendLayer_ = nullptr;
    engine::Label* actionLabel_ = nullptr;

    std::vector<InvitableFriendInfo> friends_;
    std::deque<std::string> batches_;
};
