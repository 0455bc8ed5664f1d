#pragma once

#include "common/LayoutOwner.h"
#include "engine/scene/Node.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

/// The title screen.
class HomeScene : public engine::Node,
                  public LayoutOwner,
                  public qo::BackButtonListener<HomeScene> {
public:
    /// Its name in analytics.
    static constexpr const char* Screen = "Home scene";

    /// Replaces the running scene, fading through black.
    static void openScene();
    static HomeScene* create() { return engine::create<HomeScene>(); }

    static void pressedPlay();

    void onEnter() override;
    /// Asks whether to leave the game.
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    engine::Node* background_ = nullptr;
    ZoomInButton* playButton_ = nullptr;
};
