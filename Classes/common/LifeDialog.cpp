/*
 * Asks friends for lives or for help with a gate, one class serving all four types. The type given
 * to openNode is stored by init, which runs before the layout's nodes are used. It then decides
 * the wording in onNodeLoaded and the sort of request in sendBatch. The list of friends is filled
 * on entry to the screen.
 */
#include "common/LifeDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "common/friends/StoredFriends.h"
#include "engine/text/Label.h"
#include "services/Facebook.h"

#include <array>

namespace {

constexpr const char* Screen = "Request dialog";

struct GateRequest {
    const char* title;
    RequestType type;
};

// The table begins at SpringGate and must follow the enum's order: WinterGate is 3 - 1, index 2.
// AskLife would give -1, which at() takes as a huge index and throws, so callers test for it
// first.
const GateRequest& gateRequestOf(LifeDialogType type) {
    static constexpr std::array<GateRequest, 3> Requests{{
        {"Request Help Spring Gate", RequestType::AskHelpSpringGate},
        {"Request Help Autumn Gate", RequestType::AskHelpAutumnGate},
        {"Request Help Winter Gate", RequestType::AskHelpWinterGate},
    }};
    return Requests.at(static_cast<int>(type) - static_cast<int>(LifeDialogType::SpringGate));
}

} // namespace

LifeDialog* LifeDialog::openNode(LifeDialogType type) {
    return LayoutFile("LifeDialog").open<LifeDialog>(type);
}

bool LifeDialog::init(LifeDialogType type) {
    type_ = type;
    facebook::event::GameRequestDialogDidCompleteRequestHelpUnLockGate.listenWhileOnScreen(
        this, [this](const Episode&) { onAskLifeSucceed(); });
    return FriendRequestDialog::init();
}

bool LifeDialog::bindMembers(layout::MemberBinder members) {
    // The base class gets the first try at each name; the names below are tried only if it does
    // not know it.
    return FriendRequestDialog::bindMembers(members) || members.bind("closeButton", closeButton_)
                                                            .bind("titleSprite", titleSprite_)
                                                            .bind("titleLabel", titleLabel_);
}

void LifeDialog::onNodeLoaded() {
    FriendRequestDialog::onNodeLoaded();
    closeButton_->setClickCallback([this] { dismiss(Screen, "Close button"); });
    // For AskLife the title and the button keep what the layout gave them.
    if (type_ != LifeDialogType::AskLife) {
        titleSprite_->setVisible(false);
        titleLabel_->setString(gateRequestOf(type_).title);
        actionLabel()->setString("Send");
    }
}

void LifeDialog::onEnter() {
    trackScreen(Screen);
    FriendRequestDialog::onEnter();
    showFriendList(storedFriends::players());
}

void LifeDialog::onBackButtonPressed() {
    dismiss(Screen, "Back button");
}

void LifeDialog::pressedAction() {
    click(Screen, "Request button");
    sendRequests();
}

void LifeDialog::sendBatch(const std::string& ids) {
    // Requests for lives go the base class's way; the gates need their own request type.
    if (type_ == LifeDialogType::AskLife) {
        FriendRequestDialog::sendBatch(ids);
    } else {
        facebook::sendRequestFriendsHelp(ids, gateRequestOf(type_).type);
    }
}
