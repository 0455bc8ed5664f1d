#pragma once

#include "common/level-dialogs/LevelEnded.h"
#include "components/records/GameState.h"
#include "engine/render/Image.h"
#include "widgets/QOBackButtonListener.h"

class LifeButton;
class ZoomInButton;

/// The end of a lost level. It only shows the loss of the life, which the level has taken already.
class LevelFailed : public LevelEnded, public qo::BackButtonListener<LevelFailed> {
public:
    /// `screenshot` is the picture of the level that Help sends to friends; the dialog retains it.
    static LevelFailed* openNode(const GameState& state, int level, engine::Image* screenshot);
    static LevelFailed* create(const GameState& state, int level, engine::Image* screenshot);
    bool initWithParams(const GameState& state, int level, engine::Image* screenshot);

    void onEnter() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void pointAtRestart();
    void pressedHelp();
    void pressedClose();
    void pressedRestart();

    GameState state_;
    int level_ = 0;
    engine::RefPtr<engine::Image> screenshot_;

    ZoomInButton* restartButton_ = nullptr;
    ZoomInButton* helpButton_ = nullptr;
    ZoomInButton* closeButton_ = nullptr;
    LifeButton* lifeButton_ = nullptr;
};
