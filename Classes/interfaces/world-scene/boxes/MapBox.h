#pragma once

#include "interfaces/world-scene/MapObject.h"

class RewardDialog;

/// A box: what it holds comes out a moment after the tap, once its animation has got that far.
class MapBox : public MapObject {
public:
    MapBox();
    ~MapBox() override;

    /// No dialog opens over a map that is leaving, but a prize that is due is credited.
    void onExitTransitionDidStart() override;

protected:
    /// Plays "opening" and returns to "close"; the result is the seconds until the lid is up.
    float openLid();

    /// Calls `reveal` after the delay, in place of a call that is still waiting.
    void revealAfter(float delay, std::function<void()> reveal);
    /// Shows the prize after the delay and then calls `done`. It is the player's from now on.
    void awardAfter(float delay, RewardDialog* prize, std::function<void()> done = {});

private:
    /// Between the tap and its dialog.
    engine::RefPtr<RewardDialog> prize_;
};
