/*
 * Defines the events for account choice, codes and cloud data as objects shared through the
 * header's `extern` declarations.
 */
#include "services/ParseEvents.h"

namespace parse::event {

const qo::EventInfo<bool> ShowChooseAccountDialog("ShowChooseAccountDialog");
const qo::JniEventInfo<std::string> GetGiftCodeSuccess("GetGiftCodeSuccess");
const qo::JniEventInfo<> GetGiftCodeFailed("GetGiftCodeFailed");
// Starts in lower case, in the text as well, unlike its neighbours.
const qo::EventInfo<int> checkRewardAfterReferCallback("checkRewardAfterReferCallback");
const qo::JniEventInfo<bool> SubmitGameData("SubmitGameData");
const qo::JniEventInfo<bool> RetrieveGameData("RetrieveGameData");
const qo::JniEventInfo<bool> ResetGameData("ResetGameData");

} // namespace parse::event
