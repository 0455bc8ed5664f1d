#pragma once

#include "data/QOEventInfo.h"
#include "data/QOJniEventInfo.h"

/// The answers of the Java class `ParseManager`.
namespace parse::event {

/// The account has other data; true after a Facebook login, false after a Google sign-in.
extern const qo::EventInfo<bool> ShowChooseAccountDialog;

/// Gift and referral codes.
extern const qo::JniEventInfo<std::string> GetGiftCodeSuccess;
extern const qo::JniEventInfo<> GetGiftCodeFailed;
extern const qo::EventInfo<int> checkRewardAfterReferCallback;

/// The operation on the cloud copy has ended; true on success.
extern const qo::JniEventInfo<bool> SubmitGameData;
extern const qo::JniEventInfo<bool> RetrieveGameData;
extern const qo::JniEventInfo<bool> ResetGameData;

} // namespace parse::event
