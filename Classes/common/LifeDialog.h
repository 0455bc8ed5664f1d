#pragma once

#include "common/friends/FriendRequestDialog.h"
#include "widgets/QOBackButtonListener.h"

namespace engine {
class Sprite;
}

/// What the friends are asked for: lives, or help with the gate that ends an episode.
enum class LifeDialogType { AskLife, SpringGate, AutumnGate, WinterGate };

/// Sends a request to the friends who play.
class LifeDialog : public FriendRequestDialog, public qo::BackButtonListener<LifeDialog> {
public:
    static LifeDialog* openNode(LifeDialogType type);
    static LifeDialog* create(LifeDialogType type) { return engine::create<LifeDialog>(type); }
    bool init(LifeDialogType type);

    void onEnter() override;
    void onBackButtonPressed() override;

private:
    using FriendRequestDialog::init;

    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void pressedAction() override;
    void sendBatch(const std::string& ids) override;

    LifeDialogType type_ = LifeDialogType::AskLife;
    ZoomInButton* closeButton_ = nullptr;
    engine::Sprite* titleSprite_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
};
