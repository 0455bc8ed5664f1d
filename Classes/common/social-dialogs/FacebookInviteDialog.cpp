/*
 * Shows the friends who can be invited and sends invitations to the checked ones. Whenever the
 * dialog enters, it picks the layer that fits the login state, reads the stored friends again and
 * fills the checklist from them. The invite button later matches the checkmarks against that same
 * copy, so friends_ and the rows on show must change together.
 */
#include "common/social-dialogs/FacebookInviteDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "common/friends/StoredFriends.h"
#include "services/AchievementManager.h"
#include "services/Facebook.h"

namespace {

constexpr const char* Screen = "Facebook invitation dialog";

} // namespace

FacebookInviteDialog* FacebookInviteDialog::openNode() {
    return LayoutFile("FacebookInviteDialog").open<FacebookInviteDialog>();
}

bool FacebookInviteDialog::bindMembers(layout::MemberBinder members) {
    // The checklist gets the first try at a name; the dialog's own members follow only when it
    // returns false.
    return list_.bindMembers(members) || members.bind("friendLayer", friendLayer_)
                                             .bind("noFriendLayer", noFriendLayer_)
                                             .bind("emptyListNote", emptyListNote_)
                                             .bind("closeButton", closeButton_);
}

void FacebookInviteDialog::onNodeLoaded() {
    closeButton_->setClickCallback([this] { dismiss(Screen, "Close button"); });

    ZoomInButton* inviteButton = list_.actionButton();
    inviteButton->setClickCallback([this] { pressedInvite(); });
    inviteButton->setSpriteFrameForState(qo::ButtonState::Pressed, "button-facebook-normal.png");
    inviteButton->setSpriteFrameForState(qo::ButtonState::Disabled, "button-facebook-disabled.png");
}

void FacebookInviteDialog::onEnter() {
    trackScreen(Screen);
    PopUpDialog::onEnter();
    showFriendList();
}

void FacebookInviteDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}

void FacebookInviteDialog::showFriendList() {
    const bool loggedIn = facebook::isLoggedIn();
    friendLayer_->setVisible(loggedIn);
    noFriendLayer_->setVisible(!loggedIn);

    friends_ = storedFriends::invitable();
    emptyListNote_->setVisible(friends_.empty());
    list_.show(friends_);
}

void FacebookInviteDialog::pressedInvite() {
    // While the dialog is busy a press is dropped before it clicks or reaches Facebook.
    if (isBusy()) {
        return;
    }
    click(Screen, "Invitation button");
    // Reads the ids from the vector that the list was last shown with. An empty result means there
    // is nobody to invite, so no Facebook dialog opens.
    const std::string ids = list_.checkedIds(friends_, &InvitableFriendInfo::friendId);
    if (!ids.empty()) {
        facebook::openInviteDialog(ids);
        achievement::count(achievement::this_is_really_awesome, static_cast<int>(friends_.size()));
    }
}
