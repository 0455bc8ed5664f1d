#pragma once

class Episode;

enum class GateState {
    /// The episode's last level has no result yet.
    NotReached,
    /// The player stands at the gate, and nothing suffices yet.
    Locked,
    CanBeUnlocked,
    Unlocked,
};

/// The rule of the gate at the end of an episode. It opens for enough stars, for three friends'
/// help, after a day of waiting, or for gems.
class GateUtils {
public:
    static constexpr int RequiredHelps = 3;
    static constexpr int GemPrice = 200;

    GateUtils() = delete;

    /// Stores that the gate is open when the player is found beyond it, as after a cloud restore.
    /// The day of waiting starts the first time that the answer is `Locked`.
    static GateState checkState(const Episode& episode);
    static bool canBeUnlocked(const Episode& episode);

    static int getCurrentHelp(const Episode& episode);
    /// Whether the player stands at the gate.
    static bool haveEnoughLevel(const Episode& episode);
    static bool haveEnoughHelps(const Episode& episode);
    static bool haveEnoughStars(const Episode& episode);
    /// Starts the day of waiting for a player who stands at the gate.
    static bool haveEnoughTime(const Episode& episode);
};
