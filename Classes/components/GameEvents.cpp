/*
 * Defines one shared object per event, which dispatcher and listeners both refer to; the message
 * dialog, for instance, dispatches MessageCountChanged when it leaves the screen. The template
 * argument is the type of the value carried, and empty brackets mean a bare signal.
 */
#include "components/GameEvents.h"

namespace event {

const qo::EventInfo<> GateUnlocked("GateUnlocked");
const qo::EventInfo<> GateUnlockedDelayed("GateUnlockedDelayed");
const qo::EventInfo<CallbackType> SettingsCallback("SettingsCallback");
// The id travels as a reference, so a listener that needs it later should keep a copy.
const qo::EventInfo<const std::string&> ActivatePowerUpItem("ActivatePowerUpItem");
const qo::EventInfo<> DeactivatePowerUpItem("DeactivatePowerUpItem");
const qo::EventInfo<> TalkMoreLevel("TalkMoreLevel");
const qo::EventInfo<> MessageCountChanged("MessageCountChanged");
const qo::EventInfo<Matcher*> DoneFlying("DoneFlying");
const qo::EventInfo<float> WoodBreak("WoodBreak");
const qo::EventInfo<> IncreasingHeart("IncreasingHeart");
const qo::EventInfo<> DecreasingHeart("DecreasingHeart");
const qo::EventInfo<> IncreasingGem("IncreasingGem");
const qo::EventInfo<> DecreasingGem("DecreasingGem");
const qo::EventInfo<bool> HandlePowerItemBird("HandlePowerItemBird");
const qo::EventInfo<bool> HandlePowerItemHammer("HandlePowerItemHammer");
const qo::EventInfo<bool> HandleChestButton("HandleChestButton");
const qo::EventInfo<> CloseChestButton("CloseChestButton");
const qo::EventInfo<> TutorialCustomStepDone("TutorialCustomStepDone");
const qo::EventInfo<> ForceUpdateFriendRankingList("ForceUpdateFriendRankingList");

} // namespace event
