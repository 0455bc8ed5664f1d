#pragma once

#include "interfaces/world-scene/boxes/MapBox.h"
#include "interfaces/world-scene/widgets/TimerSprite.h"

/// Gives a random prize, and fills again in six hours. All episodes share the one countdown.
class GiftBox : public MapBox, public TimerListener {
public:
    /// It is there once this level is done.
    static constexpr int UnlockLevel = 5;

    static GiftBox* create(const Episode& episode) { return engine::create<GiftBox>(episode); }

    void onEnter() override;

    int getTimerLastMark() const override;
    int getTimerWaitingDuration() const override;
    void onTimerStateChanged(TimerState state) override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;

    void open();
    void flashTimer();

    TimerSprite* timer_ = nullptr;
    bool ready_ = false;
};
