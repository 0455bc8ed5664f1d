#pragma once

#include "data/QOJniEventInfo.h"

/// Raised by the Java class `GooglePlusManager`.
namespace googlePlus::event {

extern const qo::JniEventInfo<> SignInSuccessful;
extern const qo::JniEventInfo<> SignInFailed;
extern const qo::JniEventInfo<> SignOut;

} // namespace googlePlus::event
