#pragma once

#include "support/QONonCopyable.h"

#include <string>

/// One speed of a level. The records are the constants of `GameState::Speed`.
class GameSpeedInfo : public qo::NonCopyable {
public:
    GameSpeedInfo(unsigned long long flag, std::string caption, float speed)
        : flag_(flag), caption_(std::move(caption)), speed_(speed) {}

    /// Its flag in a `GameState`.
    operator unsigned long long() const { return flag_; }

    const std::string& getCaption() const { return caption_; }

    /// The factor on the level's time.
    float getSpeed() const { return speed_; }

    /// Normal, half, quarter, and round again.
    const GameSpeedInfo& getNextSpeedInfo() const;

private:
    unsigned long long flag_;
    std::string caption_;
    float speed_;
};
