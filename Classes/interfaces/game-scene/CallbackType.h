#pragma once

/// What the player chose in a dialog over a level; `event::SettingsCallback` carries it.
enum class CallbackType {
    /// Also sent after the game data was reset.
    PauseWorldMap,
    PauseRestart,
    PauseResume,
    CompleteWorldMap,
    CompleteRestart,
    FailedWorldMap,
    FailedRestart,
    CompleteNextLevel,
};
