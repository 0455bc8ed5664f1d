#pragma once

#include "interfaces/world-scene/MapObject.h"
#include "interfaces/world-scene/widgets/TimerSprite.h"

/// The gate at the end of an episode. `event::GateUnlocked` opens it, and it answers with
/// `event::GateUnlockedDelayed` once it has swung open.
class GateSprite : public MapObject, public TimerListener {
public:
    static GateSprite* create(const Episode& episode) {
        return engine::create<GateSprite>(episode);
    }

    /// A gate's skeleton and its skin, from either side.
    static constexpr const char* SkeletonPath = "gate/gate";
    static const char* getSkinName(const Episode& episode);

    void onEnter() override;
    void onExit() override;

    int getTimerLastMark() const override;
    int getTimerWaitingDuration() const override;
    void onTimerStateChanged(TimerState /*state*/) override { showState(); }

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;

    void showState();
    void onGateUnlocked();
    void swingOpen();
    void awardAchievement() const;

    TimerSprite* timer_ = nullptr;
    engine::WeakPtr<Node> hand_;
};
