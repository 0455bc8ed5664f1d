/*
 * Declares the dialog that WarpButton brings up through showFor when its gate is locked. The label
 * and button pointers start out null and bindMembers is the hook that receives the layout's nodes,
 * so code that touches them belongs after it. Both the back button and pressedTry3Stars end in
 * dismiss.
 */
#pragma once

#include "common/DialogBase.h"
#include "components/records/Episode.h"
#include "components/store/StoreEventDispatcher.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

namespace engine {
class Label;
}

/// What a locked gate asks for: stars, friends' help or gems. A payment raises
/// `event::GateUnlocked`.
class RequireDialog : public PopUpDialog,
                      public EpisodeBase,
                      public qo::BackButtonListener<RequireDialog> {
public:
    /// Shows the dialog with the terms of that episode's gate and the player's standing.
    static void showFor(const Episode& episode);

    // Each requirement comes before the player's current count, helps first and then stars, while
    // gems stands alone. All five are plain int, so arguments in the wrong order still compile and
    // merely show wrong terms.
    static RequireDialog* openNode(const std::string& title, const Episode& episode, int gems,
                                   int helpsRequired, int currentHelps, int starsRequired,
                                   int currentStars);
    static RequireDialog* create() { return engine::create<RequireDialog>(); }

    void onBackButtonPressed() override { dismiss("Require dialog", "Back button"); }

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void pressedAskHelp();
    void pressedUnlock();
    void pressedTry3Stars() { dismiss(); }
    void onLoginDone();
    void onCurrencyBalanceChanged(const std::string& itemId, int balance);

    int price_ = 0;
    store::StoreEventDispatcher::Handle balanceListener_;

    engine::Label* title_ = nullptr;
    engine::Label* helpsLabel_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Label* starsLabel_ = nullptr;
    engine::Label* askHelpLabel_ = nullptr;
    engine::Label* unlockLabel_ = nullptr;
    engine::Label* try3StarsLabel_ = nullptr;
    ZoomInButton* askHelpButton_ = nullptr;
    ZoomInButton* unlockButton_ = nullptr;
    ZoomInButton* try3StarsButton_ = nullptr;
};
