#pragma once

#include "common/DialogBase.h"
#include "common/friends/FriendChecklist.h"
#include "widgets/QOBackButtonListener.h"

/// Lists the Facebook friends who do not play yet, and invites those that are checked.
class FacebookInviteDialog : public PopUpDialog,
                             public qo::BackButtonListener<FacebookInviteDialog> {
public:
    static FacebookInviteDialog* openNode();
    static FacebookInviteDialog* create() { return engine::create<FacebookInviteDialog>(); }

    void onEnter() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void showFriendList();
    void pressedInvite();

    std::vector<InvitableFriendInfo> friends_;

    FriendChecklist list_{"friendScrollView", "inviteButton"};
    engine::Node* friendLayer_ = nullptr;
    engine::Node* noFriendLayer_ = nullptr;
    /// Says why the list is empty.
    engine::Node* emptyListNote_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
};
