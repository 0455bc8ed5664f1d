/*
 * Switches a level's ranking panel between three layers: not logged in, nobody with a score, and
 * the ranked list. Entering the scene, a successful login on either network and the forced update
 * event all lead to updatePlayerList(), which ranks the players afresh and picks the layer. The
 * list layer also offers a login that is still missing, and its action button sends lives to the
 * checked players. The level must be set before the node enters, and players_ must match the rows
 * on show.
 */
#include "common/social-dialogs/FriendRankingNode.h"

#include "common/Click.h"
#include "common/ZoomInButton.h"
#include "common/friends/FriendScrollView.h"
#include "common/social-dialogs/ChooseAccountQuestion.h"
#include "common/social-dialogs/LevelRanking.h"
#include "components/GameEvents.h"
#include "scenes/QODialogManager.h"
#include "scenes/QONodeUtils.h"
#include "services/AchievementManager.h"
#include "services/Facebook.h"
#include "services/GoogleAnalyticsWrapper.h"
#include "services/GooglePlus.h"
#include "services/ParseEvents.h"

namespace {

constexpr engine::Size FullList{170, 155};
/// Leaves room for a login button.
constexpr engine::Size ShortList{170, 115};
constexpr engine::Vec2 LoginButtonPlace{0.5F, 0.3F};

void onLoginPress(ZoomInButton* button, std::function<void()> logIn) {
    button->setClickCallback([logIn = std::move(logIn)] {
        // Once the ranking's dialog is leaving, nobody would be left to close the busy overlay.
        if (!qo::DialogManager::getInstance()->isLocked()) {
            logIn();
        }
    });
}

} // namespace

FriendRankingNode* FriendRankingNode::create(int level) {
    auto* node = engine::make<FriendRankingNode>();
    return node->initWithLevel(level) ? node : nullptr;
}

bool FriendRankingNode::initWithLevel(int level) {
    level_ = level;
    // While the panel is on screen, it is the one to ask which account's data to keep; the event's
    // flag tells Facebook from Google.
    parse::event::ShowChooseAccountDialog.listenWhileOnScreen(this,
                                                              showQuestionDialogChooseAccount);
    event::ForceUpdateFriendRankingList.listenWhileOnScreen(this, [this] { updatePlayerList(); });
    return Node::init();
}

bool FriendRankingNode::bindMembers(layout::MemberBinder members) {
    // The checklist tries a name first, and the panel's own members follow only when it returns
    // false.
    return list_.bindMembers(members) || members.bind("friendLayer", friendLayer_)
                                             .bind("noFriendLayer", noFriendLayer_)
                                             .bind("notLoggedInLayer", notLoggedInLayer_)
                                             .bind("facebookButton", facebookButton_)
                                             .bind("googlePlusButton", googlePlusButton_);
}

void FriendRankingNode::onNodeLoaded() {
    list_.actionButton()->useRectFrames();
    list_.actionButton()->setClickCallback([this] { pressedSendLife(); });
    onLoginPress(facebookButton_, [this] { pressedFacebook(); });
    onLoginPress(googlePlusButton_, [this] { pressedGooglePlus(); });
}

void FriendRankingNode::onEnter() {
    Node::onEnter();
    updatePlayerList();
}

void FriendRankingNode::pause() {
    Node::pause();
    // Kept so that showFriendLayer() knows to pause rows that it adds while the node is paused;
    // the pause that has already happened did not cover them.
    paused_ = true;
}

void FriendRankingNode::resume() {
    Node::resume();
    paused_ = false;
}

void FriendRankingNode::onFacebookLoginSucceed() {
    FacebookDelegate::onFacebookLoginSucceed();
    updatePlayerList();
}

void FriendRankingNode::onGooglePlusLoginSucceed() {
    GooglePlusDelegate::onGooglePlusLoginSucceed();
    updatePlayerList();
}

void FriendRankingNode::updatePlayerList() {
    // One login is enough for a ranking; the list layer then offers the other one.
    if (!facebook::isLoggedIn() && !googlePlus::isSignedIn()) {
        showNotLoggedInLayer();
        return;
    }
    loadPlayerInfo();
    if (players_.empty()) {
        showNoFriendLayer();
    } else {
        showFriendLayer();
    }
}

void FriendRankingNode::loadPlayerInfo() {
    players_ = rankPlayers(level_);
}

void FriendRankingNode::showOnly(const Node* layer) {
    for (Node* each : {friendLayer_, noFriendLayer_, notLoggedInLayer_}) {
        // A layer is visible exactly when it is the one passed in, so the other two are hidden in
        // the same pass.
        each->setVisible(each == layer);
    }
}

void FriendRankingNode::showFriendLayer() {
    showOnly(friendLayer_);
    offerMissingLogin();
    list_.show(players_);
    // Must follow show(), so that it covers the rows just added; the player starts with everyone
    // checked and can take some out.
    list_.checkAll();
    // A login ends under its message, through which the nodes just added must not take touches.
    if (paused_) {
        qo::pauseAll(this);
    }
}

void FriendRankingNode::offerMissingLogin() {
    // Facebook is offered first. With only Google signed in, this is the Facebook button and the
    // list shrinks to 170 by 115. With both connected it is null, so both buttons are hidden and
    // the list gets the full 170 by 155.
    ZoomInButton* missing = !facebook::isLoggedIn()     ? facebookButton_
                            : !googlePlus::isSignedIn() ? googlePlusButton_
                                                        : nullptr;
    facebookButton_->setVisible(missing == facebookButton_);
    googlePlusButton_->setVisible(missing == googlePlusButton_);
    list_.scrollView()->setViewSize(missing ? ShortList : FullList);

    // A button that sits in another layer would stay hidden along with that layer. It moves only
    // once, since later calls find it under friendLayer_.
    if (missing && missing->parent() != friendLayer_) {
        // Leaving the parent may drop the last reference, so this one keeps the button alive until
        // addChild() takes its own.
        const engine::RefPtr keptAlive(missing);
        missing->removeFromParent();
        friendLayer_->addChild(missing);
        missing->setNormalizedPosition(LoginButtonPlace);
    }
}

void FriendRankingNode::pressedSendLife() {
    kq::GoogleAnalyticsWrapper::getInstance()->trackEvent("Friend Ranking Node", "Send life", "");
    click();
    // The checkmarks are matched against players_, which is why it must still be the vector that
    // the list was shown with. An empty result sends no request.
    const std::string ids = list_.checkedIds(players_, &RankingFriendInfo::facebookId);
    if (!ids.empty()) {
        facebook::sendRequestLife(ids, RequestType::SendLife);
        achievement::count(achievement::life_saver, static_cast<int>(players_.size()));
    }
}
