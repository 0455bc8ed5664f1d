#pragma once

#include "common/LayoutOwner.h"
#include "engine/render/Sprite.h"

namespace engine {
class Label;
}

enum class TimerState { Counting, Ready };

/// Gives a `TimerSprite` its countdown.
class TimerListener {
public:
    /// When the countdown started, in seconds since 1970; 0 when there is none.
    virtual int getTimerLastMark() const = 0;
    /// In seconds.
    virtual int getTimerWaitingDuration() const = 0;
    /// A timer starts out as `Counting`, without saying so.
    virtual void onTimerStateChanged(TimerState state) = 0;

protected:
    ~TimerListener() = default;
};

/// A plate that counts down by the wall clock.
class TimerSprite : public engine::Sprite, public LayoutOwner {
public:
    static TimerSprite* create() { return engine::create<TimerSprite>(); }

    /// Not owned. Without one the timer stands still.
    void setListener(TimerListener* listener) { listener_ = listener; }
    engine::Label* getLabel() const { return label_; }

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void tick();

    engine::Label* label_ = nullptr;
    TimerListener* listener_ = nullptr;
    TimerState state_ = TimerState::Counting;
};
