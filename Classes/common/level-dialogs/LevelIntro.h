#pragma once

#include "common/DialogBase.h"
#include "common/level-dialogs/LevelHeading.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

/// The page between the map and a level: the best result so far, the friends' ranking, and Play.
class LevelIntro : public FullscreenDialog, public qo::BackButtonListener<LevelIntro> {
public:
    static LevelIntro* openNode(int level);
    static LevelIntro* create(int level);
    bool initWithLevel(int level);

    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void showBestResult();
    void pressedPlay();
    void pressedClose();

    int level_ = 0;

    LevelHeading heading_;
    engine::Label* scoreLabel_ = nullptr;
    ZoomInButton* playButton_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
};
