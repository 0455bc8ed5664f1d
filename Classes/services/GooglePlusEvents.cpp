/*
 * Defines the sign-in outcomes that `GooglePlusDelegate` and `GameServicesUtils` subscribe to.
 */
#include "services/GooglePlusEvents.h"

namespace googlePlus::event {

const qo::JniEventInfo<> SignInSuccessful("SignInSuccessful");
const qo::JniEventInfo<> SignInFailed("SignInFailed");
const qo::JniEventInfo<> SignOut("SignOut");

} // namespace googlePlus::event
