#pragma once

#include "common/LayoutOwner.h"
#include "common/friends/FriendChecklist.h"
#include "services/FacebookDelegate.h"
#include "services/GooglePlusDelegate.h"

/// The panel of the level dialogs that ranks the player and their friends on one level, sends them
/// lives, and offers to log in to the networks that are not connected yet.
class FriendRankingNode : public engine::Node,
                          public FacebookDelegate,
                          public GooglePlusDelegate,
                          public LayoutOwner {
public:
    static FriendRankingNode* create(int level);
    bool initWithLevel(int level);

    void onEnter() override;
    void pause() override;
    void resume() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onFacebookLoginSucceed() override;
    void onGooglePlusLoginSucceed() override;

    void updatePlayerList();
    /// The rows of everyone with a score on the level, best first.
    void loadPlayerInfo();
    void showOnly(const Node* layer);
    void showFriendLayer();
    void showNoFriendLayer() { showOnly(noFriendLayer_); }
    void showNotLoggedInLayer() { showOnly(notLoggedInLayer_); }
    void offerMissingLogin();
    void pressedSendLife();

    int level_ = 0;
    bool paused_ = false;
    std::vector<RankingFriendInfo> players_;

    FriendChecklist list_{"friendScrollView", "sendLifeButton"};
    Node* friendLayer_ = nullptr;
    Node* noFriendLayer_ = nullptr;
    Node* notLoggedInLayer_ = nullptr;
    ZoomInButton* facebookButton_ = nullptr;
    ZoomInButton* googlePlusButton_ = nullptr;
};
