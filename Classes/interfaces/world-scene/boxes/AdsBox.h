#pragma once

#include "components/store/StoreEventDispatcher.h"
#include "interfaces/world-scene/boxes/MapBox.h"

/// Plays a rewarded video. A box for lives offers gems to a player whose lives are unlimited.
class AdsBox : public MapBox {
public:
    enum Reward { Gem, Life };

    static AdsBox* create(Reward reward, const Episode& episode);

    /// Without the winter ending.
    std::string getSkinName() const { return reward_ == Gem ? "more-gem" : "more-live"; }

private:
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;

    void updateAnimation();

    Reward reward_ = Gem;
    store::StoreEventDispatcher::Handle balanceListener_;
};
