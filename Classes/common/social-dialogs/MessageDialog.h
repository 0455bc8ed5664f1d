#pragma once

#include "common/DialogBase.h"
#include "common/friends/FriendChecklist.h"
#include "widgets/QOBackButtonListener.h"

#include <deque>

/// The inbox. Accepting credits received lives at once; a friend's request is answered, and its
/// row stays until the answer is reported to have gone out.
class MessageDialog : public PopUpDialog, public qo::BackButtonListener<MessageDialog> {
public:
    static MessageDialog* openNode();
    static MessageDialog* create() { return engine::create<MessageDialog>(); }
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void showMessageList();

    void pressedAccept();
    void answer(const MessageInfo& request);
    void onAnswerSent(RequestType kind);
    void onAnswerLost();

    std::vector<MessageInfo> messages_;
    /// The requests whose answers are on their way, oldest first. Neither a completion nor a
    /// failure names the friend, but they come in this order.
    std::deque<MessageInfo> underway_;

    FriendChecklist list_{"messageScrollView", "acceptButton"};
    engine::Node* messageLayer_ = nullptr;
    engine::Node* noMessageLayer_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
};
