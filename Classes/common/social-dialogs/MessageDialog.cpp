/*
 * Shows the inbox as a checklist and works through the checked rows when the player accepts. Rows
 * that carry lives are credited and cleared on the spot, while requests go out through Facebook
 * and wait in underway_ until a completion event clears them or a failure or cancel event drops
 * them. The rows on screen are a snapshot taken by showMessageList(), so a change to the inbox
 * shows only after that method runs again. Leaving the screen announces a changed message count to
 * its listeners.
 */
#include "common/social-dialogs/MessageDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "common/life-button/GiveLives.h"
#include "common/social-dialogs/Inbox.h"
#include "components/GameEvents.h"
#include "services/Facebook.h"

#include <algorithm>

namespace {

constexpr const char* Screen = "Message dialog";

} // namespace

MessageDialog* MessageDialog::openNode() {
    return LayoutFile("MessageDialog").open<MessageDialog>();
}

bool MessageDialog::init() {
    using namespace facebook::event;
    GameRequestDialogDidCompleteSendLife.listenWhileOnScreen(
        this, [this] { onAnswerSent(RequestType::SendLife); });
    GameRequestDialogDidCompleteAcceptHelpUnLockGate.listenWhileOnScreen(
        this, [this](const Episode& episode) { onAnswerSent(inbox::helpWithGateOf(episode)); });
    GameRequestDialogDidFail.listenWhileOnScreen(this, [this] { onAnswerLost(); });
    GameRequestDialogDidCancel.listenWhileOnScreen(this, [this] { onAnswerLost(); });
    return PopUpDialog::init();
}

bool MessageDialog::bindMembers(layout::MemberBinder members) {
    return list_.bindMembers(members) || members.bind("messageLayer", messageLayer_)
                                             .bind("noMessageLayer", noMessageLayer_)
                                             .bind("closeButton", closeButton_);
}

void MessageDialog::onNodeLoaded() {
    list_.actionButton()->useRectFrames();
    list_.actionButton()->setClickCallback([this] { pressedAccept(); });
    closeButton_->setClickCallback([this] { dismiss(Screen, "Close button"); });
}

void MessageDialog::onEnter() {
    trackScreen(Screen);
    PopUpDialog::onEnter();
    showMessageList();
}

void MessageDialog::onExit() {
    PopUpDialog::onExit();
    event::MessageCountChanged.dispatch();
}

void MessageDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}

void MessageDialog::showMessageList() {
    messages_ = inbox::messages();
    messageLayer_->setVisible(!messages_.empty());
    noMessageLayer_->setVisible(messages_.empty());
    list_.show(messages_);
    list_.checkAll();
}

void MessageDialog::pressedAccept() {
    if (isBusy()) {
        return;
    }
    click(Screen, "Accept button");

    bool credited = false;
    for (const MessageInfo& message : list_.checkedAmong(messages_)) {
        if (message.lives > 0) {
            giveLives(message.lives);
            inbox::clear(message);
            credited = true;
        } else {
            answer(message);
        }
    }
    // The loop walks the snapshot in messages_, so the rebuild, which replaces that snapshot, has
    // to wait until the loop is done.
    if (credited) {
        showMessageList();
    }
}

void MessageDialog::answer(const MessageInfo& request) {
    // Queued before sending, so that a report arriving during the call already finds its request.
    underway_.push_back(request);
    if (request.kind == RequestType::SendLife) {
        facebook::sendRequestLife(request.senderId, request.kind);
    } else {
        facebook::sendRequestFriendsHelp(request.senderId, request.kind);
    }
}

void MessageDialog::onAnswerSent(RequestType kind) {
    // With a life, a gate request and another life under way, a SendLife completion takes the
    // first life and leaves the other two queued.
    const auto request = std::ranges::find(underway_, kind, &MessageInfo::kind);
    if (request == underway_.end()) {
        return;
    }
    // The iterator points into underway_, so the inbox entry is cleared before erase() invalidates
    // it.
    inbox::clear(*request);
    underway_.erase(request);
    // However many completions a frame brings, the list is rebuilt once.
    scheduleOnce("refresh", 0, [this] { showMessageList(); });
}

void MessageDialog::onAnswerLost() {
    // A failure does not tell its kind, so the oldest request goes. Its inbox entry is untouched,
    // which leaves the row there to be accepted again.
    if (!underway_.empty()) {
        underway_.pop_front();
    }
}
