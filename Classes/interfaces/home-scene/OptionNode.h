#pragma once

#include "interfaces/home-scene/ButtonRow.h"

/// The row of rating, more games, leaderboards, achievements and the option dialog. It also hides
/// the way into the debug scene: taps on its opener and beside the row, in strict alternation.
class OptionNode : public ButtonRow {
public:
    static OptionNode* create() { return engine::create<OptionNode>(); }

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void pressed() override;
    void pressedOption();

    ZoomInButton* optionButton_ = nullptr;
    ZoomInButton* rateButton_ = nullptr;
    ZoomInButton* moreGameButton_ = nullptr;
    ZoomInButton* leaderboardButton_ = nullptr;
    ZoomInButton* achievementButton_ = nullptr;
    ZoomInButton* moreOptionButton_ = nullptr;
    /// How far the debug sequence has come; while it is even, the opener is due.
    int tapCount_ = 0;
};
