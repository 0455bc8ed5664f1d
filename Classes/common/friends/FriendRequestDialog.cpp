/*
 * Sends the ids of the checked friends as a queue of requests, one at a time. sendRequests fills
 * batches_ and starts the queue; each completion event calls onAskLifeSucceed, which sends the
 * next batch or hides the dialog when none is left. A failure or a cancelled request empties the
 * queue and hides the dialog at once.
 */
#include "common/friends/FriendRequestDialog.h"

#include "common/ZoomInButton.h"
#include "engine/text/Label.h"
#include "services/Facebook.h"

bool FriendRequestDialog::init() {
    using namespace facebook::event;
    GameRequestDialogDidCompleteAskLife.listenWhileOnScreen(this, [this] { onAskLifeSucceed(); });
    GameRequestDialogDidFail.listenWhileOnScreen(this, [this] { onAskLifeFinished(); });
    GameRequestDialogDidCancel.listenWhileOnScreen(this, [this] { onAskLifeFinished(); });
    return PopUpDialog::init();
}

bool FriendRequestDialog::bindMembers(layout::MemberBinder members) {
    // The dialog's own three names are tried only when the list's binding returns false.
    return list_.bindMembers(members) || members.bind("friendLayer", friendLayer_)
                                             .bind("noFriendLayer", noFriendLayer_)
                                             .bind("actionLabel", actionLabel_);
}

void FriendRequestDialog::onNodeLoaded() {
    list_.actionButton()->useRectFrames();
    list_.actionButton()->setClickCallback([this] {
        if (!isBusy()) {
            pressedAction();
        }
    });
}

void FriendRequestDialog::showFriendList(std::vector<InvitableFriendInfo> friends) {
    friends_ = std::move(friends);
    friendLayer_->setVisible(!friends_.empty());
    noFriendLayer_->setVisible(friends_.empty());
    list_.show(friends_);
    list_.checkAll();
}

void FriendRequestDialog::sendRequests() {
    batches_.clear();
    // With 120 friends the ranges start at 0, 49 and 98, the last holding 22 rows. A range with
    // nobody checked adds no batch, so no request goes out without ids.
    for (std::size_t first = 0; first < friends_.size(); first += RowsPerBatch) {
        std::string ids =
            list_.checkedIds(friends_, &InvitableFriendInfo::friendId, first, RowsPerBatch);
        if (!ids.empty()) {
            batches_.push_back(std::move(ids));
        }
    }
    // With an empty queue onAskLifeSucceed would hide the dialog, so a press with nobody checked
    // stops here.
    if (!batches_.empty()) {
        onAskLifeSucceed();
    }
}

void FriendRequestDialog::onAskLifeSucceed() {
    if (batches_.empty()) {
        hide();
        return;
    }
    const std::string ids = std::move(batches_.front());
    // Removed before sending, so that the completion event finds the next batch in front.
    batches_.pop_front();
    sendBatch(ids);
}

void FriendRequestDialog::onAskLifeFinished() {
    batches_.clear();
    hide();
}

void FriendRequestDialog::sendBatch(const std::string& ids) {
    facebook::sendRequestLife(ids, RequestType::AskLife);
}
