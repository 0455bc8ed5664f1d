#pragma once

#include "common/DialogBase.h"
#include "common/level-dialogs/LevelHeading.h"
#include "interfaces/game-scene/CallbackType.h"

/// What the dialogs after a won and after a lost level share. Neither ever hides: a choice goes to
/// the level, which replaces the scene unless the player is out of lives.
class LevelEnded : public FullscreenDialog {
public:
    /// Asks for an interstitial ad, unless the level in play is one of the first three.
    static void showInterstitial();

    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    bool bindMembers(layout::MemberBinder members) override;

    /// One animal alone stands in the middle; otherwise both stay as laid out.
    void showAnimals(bool bear, bool monkey);
    /// Clicks and sends the choice to the level.
    static void choose(std::string_view screen, std::string_view label, CallbackType choice);

    LevelHeading heading_;
    engine::Node* dialogNode_ = nullptr;

private:
    engine::Node* monkey_ = nullptr;
    engine::Node* bear_ = nullptr;
};
