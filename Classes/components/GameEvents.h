#pragma once

#include "data/QOEventInfo.h"
#include "interfaces/game-scene/CallbackType.h"

class Matcher;

/// The events by which the game's screens talk to each other.
namespace event {

/// A gate was unlocked; and again, later in its opening sequence.
extern const qo::EventInfo<> GateUnlocked;
extern const qo::EventInfo<> GateUnlockedDelayed;

/// A dialog's choice for the level in play.
extern const qo::EventInfo<CallbackType> SettingsCallback;

/// Carries the item id, "bird" or "hammer".
extern const qo::EventInfo<const std::string&> ActivatePowerUpItem;
extern const qo::EventInfo<> DeactivatePowerUpItem;

/// The world map's view has reached its last border.
extern const qo::EventInfo<> TalkMoreLevel;

/// The inbox has changed.
extern const qo::EventInfo<> MessageCountChanged;

/// The bird has set down this animal.
extern const qo::EventInfo<Matcher*> DoneFlying;

/// Carries the seconds until the wood hint moves on.
extern const qo::EventInfo<float> WoodBreak;

/// The lives and gem widgets are to play their animations.
extern const qo::EventInfo<> IncreasingHeart;
extern const qo::EventInfo<> DecreasingHeart;
extern const qo::EventInfo<> IncreasingGem;
extern const qo::EventInfo<> DecreasingGem;

/// The scripted tutorial steers the power-up controls, and hears when the player has done a step.
extern const qo::EventInfo<bool> HandlePowerItemBird;
extern const qo::EventInfo<bool> HandlePowerItemHammer;
extern const qo::EventInfo<bool> HandleChestButton;
extern const qo::EventInfo<> CloseChestButton;
extern const qo::EventInfo<> TutorialCustomStepDone;

/// The friends' ranking is out of date.
extern const qo::EventInfo<> ForceUpdateFriendRankingList;

} // namespace event
