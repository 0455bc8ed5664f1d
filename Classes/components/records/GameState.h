#pragma once

#include "components/records/GameSpeedInfo.h"
#include "components/records/TutorialInfo.h"
#include "support/QOState.h"

/// The flags that describe a level in play. Speed and tutorial records stand for their own flags.
class GameState {
public:
    using Flags = unsigned long long;

    struct Speed {
        static const GameSpeedInfo Normal;
        static const GameSpeedInfo Half;
        static const GameSpeedInfo Quarter;
    };

    struct UsingPowerUpItem {
        static constexpr Flags Bird = 0x100;
        static constexpr Flags Hammer = 0x200;
        static constexpr Flags Activated = Bird | Hammer;
        /// The player is choosing the power-up's target.
        static constexpr Flags SelectTarget = 0x800;
    };

    struct Animal {
        static constexpr Flags BearPresent = 0x1000;
        static constexpr Flags MonkeyPresent = 0x2000;
        static constexpr Flags BothPresent = BearPresent | MonkeyPresent;
        static constexpr Flags BearLose = 0x4000;
        static constexpr Flags MonkeyLose = 0x8000;
        static constexpr Flags BothLose = BearLose | MonkeyLose;
    };

    /// The level has a star to collect.
    static constexpr Flags StarExist = 0x10000;

    /// The tutorial pages that are due in the level.
    struct Tutorial {
        static const TutorialInfo BreakWood;
        static const TutorialInfo MonkeyEatBanana;
        static const TutorialInfo MonkeyEatAppleAndPear;
        static const TutorialInfo BearEat;
        static const TutorialInfo Collect3Star;
        static const TutorialInfo MovableItem;
        static const TutorialInfo SwitchItem;
        static const TutorialInfo FasterSpinningItem;
        static const TutorialInfo LavaPlatform;
        static const TutorialInfo IcePlatform;
        static const TutorialInfo Rope;
        static const TutorialInfo BalloonToBounce;
        static const TutorialInfo MagicHole;
        static const TutorialInfo PowerUpBird;
        static const TutorialInfo PowerUpHammer;

        static constexpr Flags Level1 = 1ULL << 34;
        static constexpr Flags Disabled = 1ULL << 35;
        /// Every page, and `Level1`.
        static const Flags Enabled;
    };

    /// The scripted tutorial.
    struct TutorialCustom {
        static constexpr Flags Enabled = 1ULL << 36;
        /// A step is being shown.
        static constexpr Flags Processing = 1ULL << 37;
        static constexpr Flags WaitingForUser = 1ULL << 38;
    };

    GameState() = default;
    GameState(const qo::State<Flags>& state) : flags_(state.get()) {}
    explicit GameState(Flags flags) : flags_(flags) {}

    Flags getFlags() const { return flags_; }

    /// Whether every bit of the mask is set.
    bool has(Flags mask) const { return (flags_ & mask) == mask; }
    bool hasAny(Flags mask) const { return (flags_ & mask) != 0; }
    void add(Flags mask) { flags_ |= mask; }
    void remove(Flags mask) { flags_ &= ~mask; }

    /// The fastest speed that is set; `Normal` when none is.
    const GameSpeedInfo& getSpeedInfos() const;

    /// The tutorials that are set, in the order of `TutorialInfo::List`.
    TutorialInfo::References getTutorialInfos() const;

private:
    Flags flags_ = 0;
};
