#pragma once

#include "common/friends/FriendRequestDialog.h"
#include "components/store/StoreEventDispatcher.h"
#include "widgets/QOBackButtonListener.h"

#include <array>

namespace engine {
class Sprite;
}

/// The three ways to get lives, side by side: ask friends, watch a video, or refill for gems. The
/// panel that was touched last has a golden rim.
class LifeExtensionDialog : public FriendRequestDialog,
                            public qo::BackButtonListener<LifeExtensionDialog> {
public:
    enum class Focus { Request, Video, Refill };

    static LifeExtensionDialog* openNode();
    static LifeExtensionDialog* create() { return engine::create<LifeExtensionDialog>(); }

    Focus focus() const { return focus_; }

    void onEnter() override;
    void onExit() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void focusWhenTouched(Focus panel);
    engine::Sprite* focusSpriteOf(Focus panel) const;
    void updateUI(Focus focus);

    void pressedAction() override;
    void pressedWatch();
    void pressedBuy();

    Focus focus_ = Focus::Request;
    /// By panel.
    std::array<engine::Sprite*, 3> focusSprites_{};
    ZoomInButton* watchVideoButton_ = nullptr;
    engine::Sprite* iconWatchVideo_ = nullptr;
    ZoomInButton* buyButton_ = nullptr;
    engine::Label* buyLabel_ = nullptr;
    engine::Sprite* iconRefillLives_ = nullptr;
    store::StoreEventDispatcher::Handle balanceListener_;
};
