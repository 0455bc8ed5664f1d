#pragma once

#include "common/level-dialogs/LevelEnded.h"
#include "components/records/GameState.h"
#include "services/GooglePlusDelegate.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

/// The end of a won level: counts the stars up, and offers the next level, a replay and sharing.
class LevelComplete : public LevelEnded,
                      public GooglePlusDelegate,
                      public qo::BackButtonListener<LevelComplete> {
public:
    /// Saves the result, with all that follows from it, before the dialog is shown. `score` is the
    /// time score, without the points for the stars.
    static LevelComplete* openNode(const GameState& state, int level, int score, int stars);
    static LevelComplete* create(const GameState& state, int level, int score, int stars);
    bool initWithParams(const GameState& state, int level, int score, int stars);

    void onEnter() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onGooglePlusLoginSucceed() override;

    void setUpButtons();
    int scoreWith(int stars) const;
    void showScore(int stars);
    void countStars();
    void showStar(int index);
    void showHighScoreMark();
    void playWinSoundSoon();
    void updateSocialNetworkIcon();

    /// Whether it has started a sign-in.
    bool offerGoogleSignIn();
    void pressedNext();
    void pressedClose();
    void pressedRestart();
    void pressedShare();
    void pressedSwitch();

    /// In this run of the app.
    static inline int googleSignInPromptCount = 0;

    GameState state_;
    int level_ = 0;
    int score_ = 0;
    int stars_ = 0;
    bool isNewBest_ = false;
    bool googleSignInOffered_ = false;

    engine::Label* scoreLabel_ = nullptr;
    engine::Sprite* highScoreSprite_ = nullptr;
    ZoomInButton* restartButton_ = nullptr;
    ZoomInButton* shareButton_ = nullptr;
    ZoomInButton* nextButton_ = nullptr;
    ZoomInButton* switchButton_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
};
