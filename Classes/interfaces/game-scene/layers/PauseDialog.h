#pragma once

#include "common/DialogBase.h"
#include "interfaces/game-scene/CallbackType.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

/// The menu over a paused level. Leaving or restarting the level costs a life, which the player is
/// asked about first. The choice goes to the level as `event::SettingsCallback`.
class PauseDialog : public FullscreenDialog, public qo::BackButtonListener<PauseDialog> {
public:
    static PauseDialog* openNode();
    static PauseDialog* create() { return engine::create<PauseDialog>(); }

    void onEnter() override;
    void pause() override;
    void resume() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void pressedOption();
    void pressedWorld() { giveUp("World button", CallbackType::PauseWorldMap); }
    void pressedRestart() { giveUp("Restart button", CallbackType::PauseRestart); }
    void pressedHide() { playOn("Hide button"); }
    void playOn(std::string_view label);
    void giveUp(std::string_view label, CallbackType choice);

    ZoomInButton* optionButton_ = nullptr;
    ZoomInButton* worldButton_ = nullptr;
    ZoomInButton* restartButton_ = nullptr;
    ZoomInButton* hideButton_ = nullptr;
};
